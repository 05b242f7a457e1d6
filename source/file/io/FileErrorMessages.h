#pragma once

#include <juce_core/juce_core.h>

namespace x48061_file
{
/** The localisation keys of the read and write result codes and their texts
    in the current language. */
class FileErrorMessages
{
public:
    /** The key of a read result code; an empty string for an unknown code. */
    static juce::String getReadErrorKey (int code);
    static juce::String getWriteErrorKey (int code);

    static juce::String getReadErrorMessage (int code);
    static juce::String getWriteErrorMessage (int code);

    /** The message of the code with the file's full path in quotes on a
        second line, so that the user knows which file failed. */
    static juce::String getReadErrorMessage (int code, const juce::File& file);
    static juce::String getWriteErrorMessage (int code, const juce::File& file);
};
} // namespace x48061_file
