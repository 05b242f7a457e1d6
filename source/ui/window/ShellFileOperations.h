#pragma once

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** The file operations that the command line and the quit flow start. They
    belong to the file access flows; result codes are file read codes (0 is
    success). */
class ShellFileOperations
{
public:
    virtual ~ShellFileOperations() = default;

    /** Asks about unsaved changes: 0 = go on, anything else = stop. */
    virtual int checkDiscard() = 0;

    virtual int openLibrary (const juce::File& file) = 0;
    virtual int loadProgram (const juce::File& file, int programNumber) = 0;
    virtual int importPresetFile (const juce::File& file) = 0;

    /** The error alert of a read result code for the file. */
    virtual void showReadError (int code, const juce::File& file) = 0;
};
} // namespace x48061_application
