#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Writes one kind of file from the record given to the concrete writer. */
class FileWriter
{
public:
    virtual ~FileWriter() = default;

    /** Returns a write result code, 0 on success. */
    virtual int write (const juce::File& file) = 0;
};
} // namespace file
