#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Reads one kind of file into the record it was built for; returns a read
    result code (0 is success). */
class FileReader
{
public:
    virtual ~FileReader() = default;
    virtual int read (const juce::File& file) = 0;
};
} // namespace file
