#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Reads a whole file into memory through one open descriptor, never more
    than a bound: a file replaced meanwhile is read as one version, and a file
    larger than the bound is refused without being read. */
class BoundedFileReader
{
public:
    enum class Outcome
    {
        read,
        missing,     ///< nothing at the path (or a dangling link)
        unreadable,  ///< it exists but cannot be opened or read (no permission)
        notRegularFile, ///< a folder, FIFO, socket or device: never read, so never waited on
        tooLarge
    };

    static Outcome read (const juce::File& file, juce::int64 maxSize, juce::MemoryBlock& bytes);

    /** Whether the path names a regular file (links followed), found out
        without opening it. */
    static bool isRegularFile (const juce::File& file);
};
} // namespace file
