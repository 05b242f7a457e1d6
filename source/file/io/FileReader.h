#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Reads one kind of file into the record given to the concrete reader. */
class FileReader
{
public:
    virtual ~FileReader() = default;

    /** Returns a read result code, 0 on success. */
    virtual int read (const juce::File& file) = 0;
};
} // namespace file
