/*
 * Decodes one header field by field, in the order SerializedDataHeaderWriter writes it, and moves
 * the stream to the payload.
 */
#include "data/serialization/SerializedDataHeaderReader.h"

namespace data
{
bool SerializedDataHeaderReader::read (juce::InputStream& stream, SerializedDataHeader& header)
{
    const auto start = stream.getPosition();

    if (stream.getNumBytesRemaining() < SerializedDataHeader::size)
        return false;

    // The ninth byte stays zero and ends the text when all 8 tag bytes are used.
    char tag[SerializedDataHeader::tagLength + 1] = {};
    stream.read (tag, SerializedDataHeader::tagLength);
    header.tag = juce::String::fromUTF8 (tag); // up to the first zero byte

    header.headerLength = stream.readShort();
    header.payloadLength = stream.readInt();
    header.reserved1 = (uint16_t) stream.readShort();
    header.reserved2 = (uint16_t) stream.readShort();
    header.reserved3 = (uint16_t) stream.readShort();
    header.count = stream.readInt();
    header.reserved4 = stream.readInt();

    if (header.headerLength < SerializedDataHeader::size || header.payloadLength < 0)
        return false;

    // Skips header bytes beyond the known 32: a header length of 40 puts the position 8 bytes
    // further on.
    return stream.setPosition (start + header.headerLength);
}
} // namespace data
