#pragma once

#include "application/ShellFileOperations.h"

namespace x48061_application
{
/** The file operations of the command line and the quit flow, with their
    questions and errors shown in plain JUCE alert windows: the discard check
    (which may run the Save flow), and the read and write error alerts. Each
    alert is modal and shown only while no other modal dialog is open. */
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

private:
    bool saveAs();
    static void showError (const juce::String& message);
};
} // namespace x48061_application
