#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Writes one kind of file from the record it was built for; returns a write
    result code (0 is success). */
class FileWriter
{
public:
    virtual ~FileWriter() = default;
    virtual int write (const juce::File& file) = 0;
};
} // namespace file
