/*
 * Carries a chunk header between a stream and the member fields. Both directions must keep the
 * same field order and widths, since nothing in the stream marks where a field begins.
 */
#include "file/tonedrafter/ToneDrafterFileHeaderReaderWriter.h"

namespace x48061_file
{
int ToneDrafterFileHeaderReaderWriter::read (juce::InputStream& stream)
{
    const auto chunkStart = stream.getPosition();
    uint8_t tagBytes[tagLength] = {};

    // On failure the fields keep their earlier values.
    if (stream.read (tagBytes, tagLength) <= 0)
        return 1;

    tag = textUpToZero (tagBytes, tagLength);
    size = (uint16_t) stream.readShort();
    dataSize = (uint32_t) stream.readInt();
    field14 = (uint16_t) stream.readShort();
    field16 = (uint16_t) stream.readShort();
    field18 = (uint16_t) stream.readShort();
    itemCount = (uint32_t) stream.readInt();
    field24 = (uint32_t) stream.readInt();
    // Counts from the chunk's start, not from the last field read: a size of 40 at position 100
    // ends at 140.
    stream.setPosition (chunkStart + size);
    return 0;
}

juce::String ToneDrafterFileHeaderReaderWriter::textUpToZero (const uint8_t* bytes, int length)
{
    // Byte by byte, so that bytes outside ASCII in a damaged file still give
    // a text (one character each) instead of an invalid string.
    juce::String text;

    for (int i = 0; i < length && bytes[i] != 0; ++i)
        text += (juce::juce_wchar) bytes[i];

    return text;
}

bool ToneDrafterFileHeaderReaderWriter::write (juce::OutputStream& stream) const
{
    char tagBytes[tagLength] = {};

    // A shorter tag is padded with zeros; one of full length has no terminating zero, which is why
    // textUpToZero also stops at the length.
    for (int i = 0; i < std::min (tag.length(), tagLength); ++i)
        tagBytes[i] = (char) tag[i];

    // Stops at the first failed write, leaving the earlier fields in the stream.
    return stream.write (tagBytes, tagLength)
        && stream.writeShort ((short) size)
        && stream.writeInt ((int) dataSize)
        && stream.writeShort ((short) field14)
        && stream.writeShort ((short) field16)
        && stream.writeShort ((short) field18)
        && stream.writeInt ((int) itemCount)
        && stream.writeInt ((int) field24)
        && stream.writeInt (0);
}
} // namespace x48061_file
