#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

namespace file
{
/** What a file held at one moment: its size, modification time and a hash of
    its bytes, so that a change made by another program since is noticed. */
class FileSnapshot
{
public:
    /** Nothing when no regular file can be read at the path. */
    static std::optional<FileSnapshot> take (const juce::File& file);

    bool operator== (const FileSnapshot&) const = default;

private:
    juce::int64 size = 0;
    juce::int64 modificationNanoseconds = 0;
    uint32_t contentHash = 0;
};
} // namespace file
