#pragma once

namespace file
{
/** What a reader of archives does with an entry whose bytes do not match its
    CRC-32: refuse the file (a flipped bit would load a different sound
    without a word), or read it as it is when the user asked for that. */
enum class EntryChecksums
{
    verify,
    ignore
};
} // namespace file
