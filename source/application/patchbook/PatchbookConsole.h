#pragma once

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** Where the command-line tool writes: results on standard output, errors and
    progress on standard error, and questions on the terminal. */
class PatchbookConsole
{
public:
    static void printLine (const juce::String& text);
    static void printErrorLine (const juce::String& text);

    /** Whether standard error goes to a terminal (progress bars only then). */
    static bool isErrorTerminal();
    /** Whether the user can answer questions: standard input is a terminal. */
    static bool isInputTerminal();

    /** Draws a one-line progress bar in place on standard error. */
    static void showProgress (float proportion, const juce::String& status);
    /** Clears the progress line, if one was drawn. */
    static void endProgress();

    /** Asks a yes/no question on the terminal; false for anything but yes. */
    static bool askYesNo (const juce::String& question);

private:
    static bool& progressShown();
};
} // namespace x48061_application
