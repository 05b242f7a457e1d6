#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <span>
#include <vector>

namespace x48061_midi
{
/** Every message the virtual synthesizer received and sent, in order, and
    optionally the same as lines in a text file: "> " for a received and "< "
    for a sent message, then the bytes in upper-case hexadecimal separated by
    single spaces. Thread-safe. */
class VirtualSynthesizerLog
{
public:
    struct Entry
    {
        bool sent = false;
        std::vector<uint8_t> bytes;

        bool operator== (const Entry&) const = default;
    };

    /** Starts writing lines to the file (emptied first). False when it cannot
        be written. */
    bool writeTo (const juce::File& file);

    void add (bool sent, std::span<const uint8_t> bytes);
    std::vector<Entry> getEntries() const;
    void clear();

    static juce::String formatLine (const Entry& entry);

private:
    mutable std::mutex lock;
    std::vector<Entry> entries;
    std::unique_ptr<juce::FileOutputStream> file;
};
} // namespace x48061_midi
