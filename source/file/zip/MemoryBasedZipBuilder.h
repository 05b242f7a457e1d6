#pragma once

#include "file/zip/RawDeflater.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace file
{
/** Collects named blocks of bytes and writes them as one zip archive. Every
    entry carries the same fixed date and time, so an archive depends only on
    its entries and never on the clock or the time zone of the machine. */
class MemoryBasedZipBuilder
{
public:
    struct DataEntry
    {
        juce::String name;
        juce::MemoryBlock data;
        int compressionLevel = defaultCompressionLevel;
        juce::String storedPathname;
        uint32_t compressedSize = 0;
        uint32_t headerStart = 0;
        uint32_t checksum = 0;
    };

    static constexpr int defaultCompressionLevel = 5;

    /** Appends an entry holding a copy of the bytes; the stored name is the
        path when one is given, the name otherwise. */
    void addEntry (const juce::String& name, const juce::MemoryBlock& data, const juce::String& storedPathname = {});

    /** Writes the archive at the stream's position. Returns false when an
        entry could not be compressed; what was written so far stays. */
    bool writeToStream (juce::OutputStream& target);

    int getNumEntries() const noexcept { return (int) entries.size(); }

private:
    bool compressEntry (DataEntry& entry, std::unique_ptr<RawDeflater>& deflater, juce::MemoryOutputStream& compressed) const;
    static void writeLocalHeader (juce::OutputStream& target, const DataEntry& entry);
    static void writeDirectoryHeader (juce::OutputStream& target, const DataEntry& entry);
    static void writeSharedEntryFields (juce::OutputStream& target, const DataEntry& entry, uint16_t nameLength);

    std::vector<DataEntry> entries;
};
} // namespace file
