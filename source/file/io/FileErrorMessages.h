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
};
} // namespace x48061_file
