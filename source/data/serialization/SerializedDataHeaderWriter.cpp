/*
 * Encodes one header as exactly 32 bytes, in the field order SerializedDataHeaderReader expects.
 */
#include "data/serialization/SerializedDataHeaderWriter.h"

#include <algorithm>
#include <cstring>

namespace data
{
void SerializedDataHeaderWriter::write (juce::OutputStream& stream, const SerializedDataHeader& header)
{
    // The first 8 bytes of the tag, padded with zero bytes.
    char tag[SerializedDataHeader::tagLength] = {};
    const auto* text = header.tag.toRawUTF8();
    // The length is taken in UTF-8 bytes, so "tsrnTunSD" is stored as "tsrnTunS".
    std::memcpy (tag, text, std::min (std::strlen (text), sizeof (tag)));
    stream.write (tag, sizeof (tag));

    stream.writeShort (header.headerLength);
    stream.writeInt (header.payloadLength);
    stream.writeShort ((short) header.reserved1);
    stream.writeShort ((short) header.reserved2);
    stream.writeShort ((short) header.reserved3);
    stream.writeInt (header.count);
    stream.writeInt (header.reserved4);

    // The fields above take 8 + 2 + 4 + 3 * 2 + 4 + 4 = 28 bytes, which leaves 4 to fill; a new
    // field must change this start value.
    for (int written = 28; written < SerializedDataHeader::size; ++written)
        stream.writeByte ((char) 0xFF);
}
} // namespace data
