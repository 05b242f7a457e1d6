/*
 * Opens a zip archive from one in-memory copy of the file. The constructor finds the end record in
 * the file's tail, follows it to the central directory and lists the entries; no entry data is
 * inflated yet. createStreamForEntry() then stacks streams over the shared bytes, and
 * uncompressEntry() drains such a stream within the size limits, checks the CRC-32 and stores the
 * result by name. hasEntry() and getEntryData() see just what has been inflated that way.
 */
#include "file/zip/MemoryBasedZipUncompressor.h"

#include "file/zip/ZipFormat.h"

#include <zlib.h>

namespace file
{
namespace
{
// The end record is 22 bytes long, so it is found behind an archive comment of up to 1002 bytes
// (1024 - 22).
constexpr int endRecordSearchLength = 1024;
constexpr int inflateBufferSize = 32768;

uint16_t littleEndianShort (const uint8_t* bytes) { return (uint16_t) (bytes[0] | (bytes[1] << 8)); }

// The bytes are widened to unsigned before the shift; as a signed int, a top byte of 0x80 or more
// would not fit when shifted by 24.
uint32_t littleEndianInt (const uint8_t* bytes)
{
    return (uint32_t) bytes[0] | ((uint32_t) bytes[1] << 8) | ((uint32_t) bytes[2] << 16) | ((uint32_t) bytes[3] << 24);
}

// The date packs years since 1980, month and day into 7, 4 and 5 bits; the time packs hours,
// minutes and two-second steps into 5, 6 and 5. A date of 0x4221 gives 33, 1 and 1, thus 1 January
// 2013. The month is lowered by one because juce::Time counts months from 0.
juce::int64 localTimeFromDos (uint16_t time, uint16_t date)
{
    const juce::Time fileTime (1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31,
                               time >> 11, (time >> 5) & 63, (time & 31) * 2, 0, true);
    return fileTime.toMilliseconds();
}

/** UTF-8 names as they are; a name that is not valid UTF-8 byte by byte, so
    that a damaged directory never yields an invalid string. */
juce::String decodeName (const uint8_t* bytes, int length)
{
    const auto* text = reinterpret_cast<const char*> (bytes);

    if (juce::CharPointer_UTF8::isValidString (text, length))
        return juce::String::fromUTF8 (text, length);

    juce::String name;

    for (int i = 0; i < length; ++i)
        name += (juce::juce_wchar) bytes[i];

    return name;
}

/** A stream over the archive's bytes that keeps them alive for as long as it
    lives, even after the uncompressor is gone. */
class SharedBytesInputStream : public juce::MemoryInputStream
{
public:
    // The base class is initialised before the member, so the pointer and size are taken before
    // the shared pointer is moved from.
    explicit SharedBytesInputStream (std::shared_ptr<const juce::MemoryBlock> bytesToRead)
        : juce::MemoryInputStream (bytesToRead->getData(), bytesToRead->getSize(), false), bytes (std::move (bytesToRead))
    {
    }

private:
    std::shared_ptr<const juce::MemoryBlock> bytes;
};

bool isFolderName (const juce::String& name)
{
    return name.isNotEmpty() && name.getLastCharacter() == '/';
}
} // namespace

//==============================================================================
MemoryBasedZipUncompressor::ZipInputStream::ZipInputStream (std::shared_ptr<juce::InputStream> sourceToUse,
                                                           const ZipEntryInfo& entry, juce::CriticalSection& lockToUse)
    : source (std::move (sourceToUse)),
      lock (lockToUse),
      entryOffset (entry.streamOffset),
      compressedSize (entry.compressedSize)
{
    // Seeking and reading the source have to stay together under the lock, as its position is
    // state that another user could move.
    const juce::ScopedLock sl (lock);
    uint8_t header[ZipFormat::localHeaderSize];

    // If any of these steps fails, headerSize stays 0, which read() and isExhausted() take as an
    // entry without bytes.
    if (source->setPosition (entryOffset)
        && source->read (header, sizeof (header)) == (int) sizeof (header)
        && littleEndianInt (header) == ZipFormat::localHeaderSignature)
    {
        // Offsets 26 and 28 hold the name and extra field lengths. They come from the local header
        // because its extra field may differ in length from the directory's. An 8-byte name
        // without extra field gives 38, so the data starts 38 bytes after entryOffset.
        headerSize = ZipFormat::localHeaderSize + littleEndianShort (header + 26) + littleEndianShort (header + 28);
    }
}

MemoryBasedZipUncompressor::ZipInputStream::~ZipInputStream() = default;

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getTotalLength()
{
    return compressedSize;
}

bool MemoryBasedZipUncompressor::ZipInputStream::isExhausted()
{
    return headerSize <= 0 || position >= compressedSize;
}

int MemoryBasedZipUncompressor::ZipInputStream::read (void* destBuffer, int maxBytesToRead)
{
    // A local header that was not found leaves the entry without bytes.
    if (headerSize <= 0 || maxBytesToRead <= 0)
        return 0;

    // Clipped to the rest of the entry, so the read does not run into the next header: at position
    // 90 of 100, a request for 64 bytes gives 10.
    const auto count = (int) std::min ((juce::int64) maxBytesToRead, compressedSize - position);

    if (count <= 0)
        return 0;

    const juce::ScopedLock sl (lock);

    // The position is kept relative to the entry's data and the source is placed anew for this
    // read, so nothing depends on where the source was left.
    if (! source->setPosition (entryOffset + headerSize + position))
        return 0;

    const auto numRead = source->read (destBuffer, count);

    if (numRead > 0)
        position += numRead;

    return std::max (numRead, 0);
}

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getPosition()
{
    return position;
}

bool MemoryBasedZipUncompressor::ZipInputStream::setPosition (juce::int64 newPosition)
{
    // Out-of-range positions are clamped rather than refused; one past the end leaves the stream
    // exhausted.
    position = juce::jlimit ((juce::int64) 0, compressedSize, newPosition);
    return true;
}

//==============================================================================
MemoryBasedZipUncompressor::MemoryBasedZipUncompressor (const juce::File& archive)
{
    auto bytes = std::make_shared<juce::MemoryBlock>();

    readOutcome = BoundedFileReader::read (archive, maxArchiveSize, *bytes);

    // Without the bytes the entry list stays empty, so getEntryInfo() gives null and no stream is
    // made over the null archiveBytes.
    if (readOutcome != BoundedFileReader::Outcome::read)
        return;

    archiveBytes = std::move (bytes);
    readDirectory();
}

void MemoryBasedZipUncompressor::readDirectory()
{
    juce::MemoryInputStream input (*archiveBytes, false);

    int numEntries = 0;
    // When no end record is found this is 0 and numEntries stays 0, so parseDirectory() adds
    // nothing.
    const auto directoryOffset = findEndRecord (input, numEntries);
    const auto fileLength = input.getTotalLength();

    // The span measured runs from the directory to the end of the file, including the end record,
    // and not the directory size that the record claims.
    if (directoryOffset < 0 || directoryOffset >= fileLength || fileLength - directoryOffset > maxDirectorySize)
        return;

    juce::MemoryBlock directory;

    if (! input.setPosition (directoryOffset))
        return;

    input.readIntoMemoryBlock (directory, fileLength - directoryOffset);
    parseDirectory (directory, numEntries);
}

juce::int64 MemoryBasedZipUncompressor::findEndRecord (juce::InputStream& input, int& numEntries) const
{
    const auto fileLength = input.getTotalLength();
    const auto tailLength = (int) std::min ((juce::int64) endRecordSearchLength, fileLength);
    const auto tailStart = fileLength - tailLength;
    // The extra byte keeps the allocation from being empty for an empty file.
    juce::HeapBlock<uint8_t> tail ((size_t) tailLength + 1);

    if (tailLength < ZipFormat::endRecordSize || ! input.setPosition (tailStart)
        || input.read (tail.get(), tailLength) != tailLength)
        return 0;

    // Windows of 22 bytes from the end backwards; each also sees the first
    // bytes of the window after it, so a signature across two windows is found.
    for (auto windowStart = tailLength; windowStart > 0;)
    {
        // With a 1024-byte tail and no archive comment, the first window starts at 1002 and the
        // record is met at i = 0.
        windowStart = std::max (0, windowStart - ZipFormat::endRecordSize);

        for (int i = 0; i < ZipFormat::endRecordSize; ++i)
        {
            const auto at = windowStart + i;

            // The bound is tested first, so the four signature bytes are not read past the tail.
            if (at + 4 > tailLength || littleEndianInt (tail.get() + at) != ZipFormat::endRecordSignature)
                continue;

            if (at + ZipFormat::endRecordSize > tailLength)
                return 0;

            // Offset 10 holds the total number of entries, offset 16 the start of the central
            // directory.
            numEntries = littleEndianShort (tail.get() + at + 10);
            return (juce::int64) littleEndianInt (tail.get() + at + 16);
        }
    }

    return 0;
}

// Walks the directory record by record and stops quietly at the first one that does not fit,
// keeping the entries before it. The claimed count is thus an upper bound, not a promise.
void MemoryBasedZipUncompressor::parseDirectory (const juce::MemoryBlock& directory, int numEntries)
{
    auto* bytes = static_cast<const uint8_t*> (directory.getData());
    const auto size = directory.getSize();
    size_t position = 0;

    for (int i = 0; i < numEntries; ++i)
    {
        // position does not exceed size here, as the end of the loop leaves otherwise; the
        // unsigned subtraction therefore cannot wrap.
        if (size - position < (size_t) ZipFormat::directoryHeaderSize)
            break;

        auto* record = bytes + position;
        const auto nameLength = (size_t) littleEndianShort (record + 28);

        if (position + ZipFormat::directoryHeaderSize + nameLength > size)
            break;

        ZipEntryInfo entry;
        // Any method other than stored counts as compressed and is later read as deflate.
        entry.isCompressed = littleEndianShort (record + 10) != ZipFormat::methodStored;
        entry.fileTime = localTimeFromDos (littleEndianShort (record + 12), littleEndianShort (record + 14));
        entry.checksum = littleEndianInt (record + 16);
        entry.compressedSize = littleEndianInt (record + 20);
        entry.uncompressedSize = littleEndianInt (record + 24);
        entry.streamOffset = littleEndianInt (record + 42);
        entry.name = decodeName (record + ZipFormat::directoryHeaderSize, (int) nameLength);
        entries.push_back (entry);

        // The extra field and the comment follow the name and are stepped over unread: an 8-byte
        // name, 4 extra bytes and no comment move the position by 58.
        position += ZipFormat::directoryHeaderSize + nameLength + littleEndianShort (record + 30) + littleEndianShort (record + 32);

        if (position >= size)
            break;
    }
}

const MemoryBasedZipUncompressor::ZipEntryInfo* MemoryBasedZipUncompressor::getEntryInfo (int index) const noexcept
{
    return juce::isPositiveAndBelow (index, (int) entries.size()) ? &entries[(size_t) index] : nullptr;
}

juce::InputStream* MemoryBasedZipUncompressor::createStreamForEntry (int index)
{
    const auto* entry = getEntryInfo (index);

    if (entry == nullptr)
        return nullptr;

    std::shared_ptr<juce::InputStream> source = std::make_shared<SharedBytesInputStream> (archiveBytes);

    auto* stored = new ZipInputStream (source, *entry, lock);

    if (! entry->isCompressed)
        return stored;

    // The stored bytes are raw deflate without a zlib wrapper, hence deflateFormat. The inflater
    // owns the stored stream and the buffer owns the inflater, so deleting the returned stream
    // frees the chain. The size passed here becomes the total length that readBounded() asks for.
    auto* inflater = new juce::GZIPDecompressorInputStream (stored, true, juce::GZIPDecompressorInputStream::deflateFormat,
                                                            (juce::int64) entry->uncompressedSize);
    return new juce::BufferedInputStream (inflater, inflateBufferSize, true);
}

// A bad index passes the folder test and is caught by the null stream, so entry is not null in the
// code after that.
juce::String MemoryBasedZipUncompressor::uncompressEntry (int index)
{
    const auto* entry = getEntryInfo (index);

    if (entry != nullptr && isFolderName (entry->name))
        return "Folder entry is not supported: " + entry->name;

    std::unique_ptr<juce::InputStream> stream (createStreamForEntry (index));

    if (stream == nullptr)
        return "Failed to open the zip file for reading";

    juce::MemoryBlock data;

    if (! readBounded (*stream, data))
        return "Entry is too large: " + entry->name;

    const auto checksum = crc32_z (crc32 (0L, Z_NULL, 0), static_cast<const Bytef*> (data.getData()), data.getSize());

    // A mismatch is no error here: the name is noted and the bytes are kept, leaving the decision
    // to the caller.
    if ((uint32_t) checksum != entry->checksum)
        damagedEntries.addIfNotAlreadyThere (entry->name);

    totalInflated += (juce::int64) data.getSize();
    // emplace() does not replace, so of two entries with one name the first stays. The size of the
    // second still counts towards the total.
    inflated.emplace (entry->name, std::move (data));
    return {};
}

bool MemoryBasedZipUncompressor::readBounded (juce::InputStream& stream, juce::MemoryBlock& data) const
{
    // The stream ends at the length the directory claims, as far as it is
    // known. Memory grows only with bytes actually inflated, never with a
    // claimed size, and reading stops one byte past the limits, so an entry
    // that inflates to more than any real file holds is refused.
    const auto limit = std::min (maxEntrySize, maxTotalSize - totalInflated);
    const auto claimed = stream.getTotalLength();
    // An entry claiming 500 bytes is read up to 500. One claiming 10 MiB on a fresh reader is read
    // up to 4 MiB plus one byte, and that byte makes the final test fail. A length of 0 or less
    // counts as unknown.
    const auto wanted = claimed > 0 ? std::min (claimed, limit + 1) : limit + 1;
    juce::MemoryOutputStream output (data, false);
    char buffer[8192];

    for (juce::int64 done = 0; done < wanted;)
    {
        const auto numRead = stream.read (buffer, (int) std::min ((juce::int64) sizeof (buffer), wanted - done));

        if (numRead <= 0)
            break;

        output.write (buffer, (size_t) numRead);
        done += numRead;
    }

    // The output stream may have grown the block beyond what was written; flushing trims it, so
    // the size compared below is the true one.
    output.flush();
    return (juce::int64) data.getSize() <= limit;
}

juce::String MemoryBasedZipUncompressor::uncompressAll()
{
    for (int i = 0; i < getNumEntries(); ++i)
    {
        auto error = uncompressEntry (i);

        if (error.isNotEmpty())
            return error;
    }

    return {};
}

bool MemoryBasedZipUncompressor::hasEntry (const juce::String& name) const
{
    return inflated.find (name) != inflated.end();
}

// Returns a copy. An unknown name and an empty entry both give an empty block; hasEntry() tells
// them apart.
juce::MemoryBlock MemoryBasedZipUncompressor::getEntryData (const juce::String& name) const
{
    const auto found = inflated.find (name);
    return found != inflated.end() ? found->second : juce::MemoryBlock();
}
} // namespace file
