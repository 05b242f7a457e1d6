#pragma once

#include "file/io/BoundedFileReader.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace file
{
/** Reads a zip archive file: its central directory when constructed, and every
    entry inflated into memory on request, keyed by entry name.

    Whatever the file holds, the reader allocates a bounded amount: a central
    directory, a single entry and all entries together each have an upper size,
    beyond which the archive is refused. The file is read once, whole, and
    every entry comes from those bytes, so a file replaced while it is read
    gives either the old or the new archive, never a mix or a read error. */
class MemoryBasedZipUncompressor
{
public:
    struct ZipEntryInfo
    {
        juce::String name;
        juce::int64 fileTime = 0;
        uint32_t compressedSize = 0;
        uint32_t uncompressedSize = 0;
        uint32_t streamOffset = 0;
        uint32_t checksum = 0; ///< the CRC-32 the directory gives
        bool isCompressed = false;
    };

    /** The stored (still compressed) bytes of one entry. */
    class ZipInputStream : public juce::InputStream
    {
    public:
        ZipInputStream (std::shared_ptr<juce::InputStream> source, const ZipEntryInfo& entry, juce::CriticalSection& lock);
        ~ZipInputStream() override;

        juce::int64 getTotalLength() override;
        bool isExhausted() override;
        int read (void* destBuffer, int maxBytesToRead) override;
        juce::int64 getPosition() override;
        bool setPosition (juce::int64 newPosition) override;

    private:
        std::shared_ptr<juce::InputStream> source;
        juce::CriticalSection& lock;
        juce::int64 entryOffset;
        juce::int64 compressedSize;
        juce::int64 position = 0;
        juce::int64 headerSize = 0;
    };

    static constexpr juce::int64 maxDirectorySize = 16 * 1024 * 1024;
    static constexpr juce::int64 maxEntrySize = 4 * 1024 * 1024;
    static constexpr juce::int64 maxTotalSize = 64 * 1024 * 1024;
    /** Every entry stored uncompressed at the largest sizes, with its directory. */
    static constexpr juce::int64 maxArchiveSize = maxTotalSize + maxDirectorySize;

    explicit MemoryBasedZipUncompressor (const juce::File& archive);

    /** Whether the file was read, or was missing, unreadable or larger than
        any archive this reader accepts. */
    BoundedFileReader::Outcome getReadOutcome() const noexcept { return readOutcome; }

    int getNumEntries() const noexcept { return (int) entries.size(); }
    const ZipEntryInfo* getEntryInfo (int index) const noexcept;

    /** Inflates one entry into memory; returns an error text, empty on
        success. An entry whose bytes do not match its CRC-32 is read and
        listed among the damaged entries. */
    juce::String uncompressEntry (int index);
    /** Inflates every entry in directory order; returns the first error text. */
    juce::String uncompressAll();

    /** The names of the entries inflated so far whose CRC-32 does not match. */
    const juce::StringArray& getDamagedEntries() const noexcept { return damagedEntries; }

    bool hasEntry (const juce::String& name) const;
    juce::MemoryBlock getEntryData (const juce::String& name) const;

    /** A stream of the entry's uncompressed bytes, owned by the caller; null
        for an index outside the entry list. */
    juce::InputStream* createStreamForEntry (int index);

private:
    void readDirectory();
    juce::int64 findEndRecord (juce::InputStream& input, int& numEntries) const;
    void parseDirectory (const juce::MemoryBlock& directory, int numEntries);
    bool readBounded (juce::InputStream& stream, juce::MemoryBlock& data) const;

    BoundedFileReader::Outcome readOutcome = BoundedFileReader::Outcome::missing;
    std::shared_ptr<const juce::MemoryBlock> archiveBytes;
    std::vector<ZipEntryInfo> entries;
    juce::CriticalSection lock;
    std::map<juce::String, juce::MemoryBlock> inflated;
    juce::int64 totalInflated = 0;
    juce::StringArray damagedEntries;
};
} // namespace file
