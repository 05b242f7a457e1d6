/*
 * Splits a container into sections, each with its own copy of the payload, so the source is needed
 * only during parse().
 */
#include "data/serialization/SerializedSectionDataReader.h"

#include "data/serialization/SerializedDataHeaderReader.h"

namespace data
{
bool SerializedSectionDataReader::parse (const SerializedData& source)
{
    sections.clear();
    juce::MemoryInputStream stream (source.getBlock(), false);

    SerializedDataHeader containerHeader;

    if (! SerializedDataHeaderReader::read (stream, containerHeader))
        return false;

    // Set before the sections are read, so after a failed parse the tag and the sections read so
    // far remain; use them only when parse() returned true.
    tag = containerHeader.tag;
    reserved1 = containerHeader.reserved1;
    reserved2 = containerHeader.reserved2;
    reserved3 = containerHeader.reserved3;

    // The section count ends the loop, so bytes after the last section are ignored and a count of
    // 0 succeeds with no sections.
    for (int i = 0; i < containerHeader.count; ++i)
    {
        const auto start = stream.getPosition();
        SerializedDataHeader header;

        if (! SerializedDataHeaderReader::read (stream, header) || stream.getNumBytesRemaining() < header.payloadLength)
            return false;

        SerializedSection section { header.tag, header.reserved1, header.reserved2, header.reserved3, {} };
        stream.readIntoMemoryBlock (section.payload, header.payloadLength);
        sections.push_back (std::move (section));

        stream.setPosition (start + SerializedDataHeader::size + header.payloadLength);
    }

    return true;
}
} // namespace data
