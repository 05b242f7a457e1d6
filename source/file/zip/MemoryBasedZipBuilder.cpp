/*
 * Builds a zip archive in two passes over the collected entries. The first pass compresses an
 * entry into memory, notes its checksum, compressed size and position in the entry itself, and
 * writes its local header and bytes. The second pass writes the central directory from those
 * notes, so it has to come after the first, and the end record then points back to the directory.
 */
#include "file/zip/MemoryBasedZipBuilder.h"

#include "file/zip/ZipFormat.h"

#include <zlib.h>

namespace file
{
namespace
{
void writeShort (juce::OutputStream& out, uint16_t value) { out.writeShort ((short) value); }
void writeInt (juce::OutputStream& out, uint32_t value) { out.writeInt ((int) value); }

// Has to use the same test as compressEntry(), or the header would name a method that the bytes do
// not follow.
uint16_t methodFor (const MemoryBasedZipBuilder::DataEntry& entry)
{
    return entry.compressionLevel > 0 ? ZipFormat::methodDeflated : ZipFormat::methodStored;
}
} // namespace

void MemoryBasedZipBuilder::addEntry (const juce::String& name, const juce::MemoryBlock& data,
                                      const juce::String& storedPathname)
{
    DataEntry entry;
    entry.name = name;

    // JUCE's assignment copies even an empty block with memcpy from a null pointer.
    if (! data.isEmpty())
        entry.data = data;

    entry.compressionLevel = defaultCompressionLevel;
    entry.storedPathname = storedPathname.isNotEmpty() ? storedPathname : name;
    entries.push_back (std::move (entry));
}

// Notes the CRC-32 of the uncompressed bytes, then appends the stored or deflated form to the
// stream. The caller keeps the deflater between entries; it is replaced when an entry has another
// level.
bool MemoryBasedZipBuilder::compressEntry (DataEntry& entry, std::unique_ptr<RawDeflater>& deflater,
                                          juce::MemoryOutputStream& compressed) const
{
    const auto* bytes = static_cast<const Bytef*> (entry.data.getData());
    // The inner call gives the CRC start value; crc32_z takes a size_t length, so the block size
    // is not narrowed.
    entry.checksum = (uint32_t) crc32_z (crc32 (0L, Z_NULL, 0), bytes, entry.data.getSize());

    if (entry.compressionLevel <= 0)
        return compressed.write (bytes, entry.data.getSize());

    if (deflater == nullptr || deflater->getCompressionLevel() != entry.compressionLevel)
        deflater = std::make_unique<RawDeflater> (entry.compressionLevel);

    return deflater->compress (bytes, entry.data.getSize(), compressed);
}

void MemoryBasedZipBuilder::writeLocalHeader (juce::OutputStream& target, const DataEntry& entry)
{
    const auto name = entry.storedPathname.toUTF8();
    // sizeInBytes() counts the terminating zero, which a zip name does not carry. The length is in
    // UTF-8 bytes, not characters: "é.a" has 3 characters and gives 4.
    const auto nameLength = (uint16_t) (name.sizeInBytes() - 1);

    writeInt (target, ZipFormat::localHeaderSignature);
    writeShort (target, ZipFormat::versionNeeded);
    writeSharedEntryFields (target, entry, nameLength);
    target.write (name.getAddress(), nameLength);
}

// The fields from the flags to the extra field length stand alike in the
// local header and in the central directory header.
void MemoryBasedZipBuilder::writeSharedEntryFields (juce::OutputStream& target, const DataEntry& entry, uint16_t nameLength)
{
    writeShort (target, 0); // flags
    writeShort (target, methodFor (entry));
    writeShort (target, ZipFormat::fixedTime);
    writeShort (target, ZipFormat::fixedDate);
    writeInt (target, entry.checksum);
    writeInt (target, entry.compressedSize);
    writeInt (target, (uint32_t) entry.data.getSize());
    writeShort (target, nameLength);
    writeShort (target, 0); // extra field length
}

void MemoryBasedZipBuilder::writeDirectoryHeader (juce::OutputStream& target, const DataEntry& entry)
{
    const auto name = entry.storedPathname.toUTF8();
    const auto nameLength = (uint16_t) (name.sizeInBytes() - 1);

    writeInt (target, ZipFormat::directoryHeaderSignature);
    writeShort (target, ZipFormat::versionMadeBy);
    writeShort (target, ZipFormat::versionNeeded);
    writeSharedEntryFields (target, entry, nameLength);
    writeShort (target, 0); // comment length
    writeShort (target, 0); // disk number start
    writeShort (target, 0); // internal attributes
    writeInt (target, 0);   // external attributes
    writeInt (target, entry.headerStart);
    target.write (name.getAddress(), nameLength);
}

bool MemoryBasedZipBuilder::writeToStream (juce::OutputStream& target)
{
    // Zip offsets count from the start of the archive, while the target may already hold other
    // data. With a start at 100, a header written at 150 is noted as 50.
    const auto archiveStart = target.getPosition();
    std::unique_ptr<RawDeflater> deflater;

    for (auto& entry : entries)
    {
        // The local header stands before the data but holds its compressed size and checksum, so
        // the entry is compressed to memory before anything of it is written.
        juce::MemoryOutputStream compressed;

        if (! compressEntry (entry, deflater, compressed))
            return false;

        entry.compressedSize = (uint32_t) compressed.getDataSize();
        // Has to be taken before the local header is written, as the directory points to the
        // header and not to the data behind it.
        entry.headerStart = (uint32_t) (target.getPosition() - archiveStart);
        writeLocalHeader (target, entry);
        target.write (compressed.getData(), compressed.getDataSize());
    }

    const auto directoryStart = target.getPosition();

    for (const auto& entry : entries)
        writeDirectoryHeader (target, entry);

    const auto directorySize = target.getPosition() - directoryStart;

    writeInt (target, ZipFormat::endRecordSignature);
    writeShort (target, 0); // this disk
    writeShort (target, 0); // disk of the directory
    // The count stands twice: entries on this disk and entries in total, which are equal in an
    // archive of one disk.
    writeShort (target, (uint16_t) entries.size());
    writeShort (target, (uint16_t) entries.size());
    writeInt (target, (uint32_t) directorySize);
    writeInt (target, (uint32_t) (directoryStart - archiveStart));
    writeShort (target, 0); // comment length
    return true;
}
} // namespace file
