/*
 * Writes results to standard output and everything else to standard error, flushing after each
 * write so that text appears at once. A shared flag records whether a progress bar is on screen:
 * showProgress sets it, and error lines and questions call endProgress first so that they start on
 * a cleared line.
 */
#include "application/patchbook/PatchbookConsole.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace x48061_application
{
namespace
{
constexpr int progressBarWidth = 30;
constexpr int maximumStatusLength = 40;
} // namespace

void PatchbookConsole::printLine (const juce::String& text)
{
    std::fputs ((text + "\n").toRawUTF8(), stdout);
    std::fflush (stdout);
}

void PatchbookConsole::printErrorLine (const juce::String& text)
{
    endProgress();
    std::fputs ((text + "\n").toRawUTF8(), stderr);
    std::fflush (stderr);
}

bool PatchbookConsole::isErrorTerminal()
{
    return ::isatty (STDERR_FILENO) == 1;
}

bool PatchbookConsole::isInputTerminal()
{
    return ::isatty (STDIN_FILENO) == 1;
}

bool& PatchbookConsole::progressShown()
{
    static bool shown = false;
    return shown;
}

void PatchbookConsole::showProgress (float proportion, const juce::String& status)
{
    if (! isErrorTerminal())
        return;

    const auto clamped = juce::jlimit (0.0f, 1.0f, proportion);
    // A proportion of 0.5 gives 15 of the 30 marks and " 50" percent; the clamp keeps both repeat
    // counts from going negative.
    const auto filled = juce::roundToInt (clamped * (float) progressBarWidth);
    const auto bar = juce::String::repeatedString ("#", filled) + juce::String::repeatedString ("-", progressBarWidth - filled);
    const auto percent = juce::String (juce::roundToInt (clamped * 100.0f)).paddedLeft (' ', 3);
    // The carriage return redraws over the previous bar. Cutting and padding the status to 40
    // characters keeps the line at 78 columns, so a shorter status fully covers a longer one.
    const auto line = "\r[" + bar + "] " + percent + "% " + status.substring (0, maximumStatusLength).paddedRight (' ', maximumStatusLength);

    std::fputs (line.toRawUTF8(), stderr);
    std::fflush (stderr);
    progressShown() = true;
}

void PatchbookConsole::endProgress()
{
    if (! progressShown())
        return;

    // Returns to the line's start and erases to its end, leaving the cursor there for the next
    // text.
    std::fputs ("\r\033[K", stderr);
    std::fflush (stderr);
    progressShown() = false;
}

bool PatchbookConsole::askYesNo (const juce::String& question)
{
    endProgress();
    std::fputs ((question + " [y/N] ").toRawUTF8(), stderr);
    std::fflush (stderr);

    std::string answer;
    // End of input counts as no.
    if (! std::getline (std::cin, answer))
        return false;

    const auto text = juce::String (answer).trim().toLowerCase();
    return text == "y" || text == "yes";
}
} // namespace x48061_application
