/*
 * Hands out the bytes of a Scala text one at a time, with a forward-only position that next and
 * the line skip share, and an ended flag that only next sets.
 */
#include "file/scala/ScalaByteReader.h"

#include <algorithm>
#include <cstring>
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

bool ScalaByteReader::hasCommentLineContaining (const char* phrase) const
{
    const auto phraseLength = std::strlen (phrase);
    // The search stops at the first zero byte, as next does, so a phrase after it is not found.
    const auto end = std::find (bytes.begin(), bytes.end(), (uint8_t) 0);

    for (auto line = bytes.begin(); line < end;)
    {
        const auto lineEnd = std::find_if (line, end, [] (uint8_t byte) { return isLineEnd (byte); });

        if (*line == '!' && std::search (line, lineEnd, phrase, phrase + phraseLength) != lineEnd)
            return true;

        // Stepping past one line end byte is enough: CR LF leaves an empty line between the two,
        // which does not begin with '!'.
        line = lineEnd == end ? end : lineEnd + 1;
    }

    return false;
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

    if (byte == '\r')
        takeLineFeedAfterCarriageReturn();
}
} // namespace x48061_file
