/*
 * Hands out a text byte by byte, skipping each byte with the top bit set and latching the end at
 * the first zero byte or the end of the data.
 */
#include "file/ScalaByteReader.h"

#include <utility>

namespace x48061_file
{
ScalaByteReader::ScalaByteReader (std::vector<uint8_t> text) : bytes (std::move (text))
{
}

int ScalaByteReader::next()
{
    while (! ended && position < bytes.size())
    {
        const auto byte = bytes[position++];

        if (byte == 0)
            break;

        if ((byte & 0x80) == 0)
            return byte;
    }

    ended = true;
    return endOfText;
}

void ScalaByteReader::takeLineFeedAfterCarriageReturn()
{
    if (! ended && position < bytes.size() && bytes[position] == '\n')
        ++position;
}

void ScalaByteReader::skipRestOfLine (int triggeringByte)
{
    auto byte = triggeringByte;

    while (! isLineEnd (byte))
    {
        byte = next();

        if (byte == endOfText)
            return;
    }

    // The LF of a CR LF pair would otherwise be left for the next read.
    if (byte == '\r')
        takeLineFeedAfterCarriageReturn();
}
} // namespace x48061_file
