#pragma once

#include "application/ShellFileOperations.h"

namespace x48061_application
{
/** The file operations of the command line, the quit flow and the Save
    commands, with their questions and errors in the application's message
    dialog: the discard check (which may run the Save flow), and the read and
    write error alerts. Each is shown only while no other modal dialog is open. */
class AlertShellFileOperations : public ShellFileOperations
{
public:
    int checkDiscard() override;

    int openLibrary (const juce::File& file) override;
    int loadProgram (const juce::File& file, int programNumber) override;
    int importPresetFile (const juce::File& file) override;

    void showReadError (int code) override;
    void showWriteError (int code);

    /** Saves the library to its file, or asks for one when it has none; true
        when the library was saved. */
    bool save();

    /** Asks for a file and saves the library to it; true when it was saved. */
    bool saveAs();

private:
    static void showError (const juce::String& message);
};
} // namespace x48061_application
