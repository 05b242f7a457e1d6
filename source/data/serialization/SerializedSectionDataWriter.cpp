/*
 * Builds a container in a single pass: the totals are known only after the last section, so space
 * for the container header is reserved first and filled by finish(), which must come last.
 */
#include "data/serialization/SerializedSectionDataWriter.h"

#include "data/serialization/SerializedDataHeaderWriter.h"

namespace data
{
SerializedSectionDataWriter::SerializedSectionDataWriter (SerializedData& target)
    : stream (target.getBlock(), true), headerPosition (stream.getPosition())
{
    for (int i = 0; i < SerializedDataHeader::size; ++i)
        stream.writeByte ((char) 0xFF);
}

void SerializedSectionDataWriter::writeSection (const juce::String& tag, const void* bytes, size_t size)
{
    SerializedDataHeader header;
    header.tag = tag;
    header.payloadLength = (int32_t) size;
    header.count = 1;
    SerializedDataHeaderWriter::write (stream, header);
    stream.write (bytes, size);

    ++numSections;
    // Section headers count too: payloads of 10 and 20 bytes give 42 + 52 = 94.
    totalLength += (int) size + SerializedDataHeader::size;
}

void SerializedSectionDataWriter::finish (const juce::String& tag)
{
    const auto end = stream.getPosition();

    SerializedDataHeader header;
    header.tag = tag;
    header.payloadLength = totalLength;
    header.count = numSections;
    stream.setPosition (headerPosition);
    SerializedDataHeaderWriter::write (stream, header);
    stream.setPosition (end);
    // The stream may allocate more than it has written; flushing trims the target to its real size
    // while the writer still exists.
    stream.flush();
}
} // namespace data
