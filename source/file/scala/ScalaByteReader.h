#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace x48061_file
{
/** Reads the text of a Scala scale or keyboard map file byte by byte. A zero
    byte ends the text like the end of the file; bytes with the high bit set
    (a byte order mark, non-ASCII text in comments) are passed over wherever
    they stand. */
class ScalaByteReader
{
public:
    static constexpr int endOfText = -1;

    explicit ScalaByteReader (std::vector<uint8_t> text);

    /** The next byte, or endOfText. Once ended, the text stays ended. */
    int next();

    /** Reads up to and including the next line end (LF, CR or CR LF). When the
        byte that asked for the skip was itself a line end, that byte was the
        line end, so the following line is kept (a CR takes a directly
        following LF with it). */
    void skipRestOfLine (int triggeringByte);

    /** Whether a comment line (one that begins with "!") anywhere in the text
        holds the phrase; reading is not affected. */
    bool hasCommentLineContaining (const char* phrase) const;

    static bool isLineEnd (int byte) noexcept { return byte == '\n' || byte == '\r'; }
    static bool isDigit (int byte) noexcept { return byte >= '0' && byte <= '9'; }

private:
    void takeLineFeedAfterCarriageReturn();

    std::vector<uint8_t> bytes;
    size_t position = 0;
    bool ended = false;
};
} // namespace x48061_file
