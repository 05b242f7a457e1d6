/*
 * Scans the archive's bytes for the first central directory record whose name equals the entry's,
 * flips one bit of its stored CRC-32 and rewrites the file.
 */
#include "support/ZipEntryDamage.h"

namespace test
{
bool ZipEntryDamage::flipChecksumBit (const juce::File& archive, const juce::String& entryName)
{
    juce::MemoryBlock bytes;

    if (! archive.loadFileAsData (bytes))
        return false;

    auto* data = static_cast<uint8_t*> (bytes.getData());
    const auto size = bytes.getSize();
    const auto name = entryName.toStdString();
    constexpr size_t headerSize = 46;

    // The bound keeps the fixed 46-byte part inside the data, so the reads at offsets 28 and 29
    // need no check.
    for (size_t at = 0; at + headerSize <= size; ++at)
    {
        if (data[at] != 'P' || data[at + 1] != 'K' || data[at + 2] != 1 || data[at + 3] != 2)
            continue;

        // Little-endian: bytes 0x05 0x01 give 5 + 256 = 261.
        const auto nameLength = (size_t) (data[at + 28] | (data[at + 29] << 8));

        if (nameLength == name.size() && at + headerSize + nameLength <= size
            && std::memcmp (data + at + headerSize, name.data(), nameLength) == 0)
        {
            data[at + 16] ^= 0x04; // the checksum's third bit
            return archive.replaceWithData (bytes.getData(), bytes.getSize());
        }
    }

    return false;
}
} // namespace test
