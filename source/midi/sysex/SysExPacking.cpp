/*
 * Converts between 8-bit data and 7-bit groups. Packing and unpacking step through the data in the
 * same groups of seven, so unpack restores what pack wrote, and the caller sizes the packed buffer
 * with getPackedSize.
 */
#include "midi/sysex/SysExPacking.h"

#include <algorithm>

namespace x48061_midi
{
namespace
{
constexpr size_t groupSize = 7;
} // namespace

size_t getPackedSize (size_t n) noexcept
{
    // A partial last group still needs its own high-bit byte: 10 bytes give 8 for the full group
    // and 3 + 1 for the rest, 12 in all.
    const auto rest = n % groupSize;
    return (n / groupSize) * (groupSize + 1) + (rest != 0 ? rest + 1 : 0);
}

void pack (uint8_t* out, const uint8_t* in, size_t n) noexcept
{
    for (size_t start = 0; start < n; start += groupSize)
    {
        const auto count = std::min (groupSize, n - start);
        uint8_t highBits = 0;

        for (size_t j = 0; j < count; ++j)
        {
            highBits = (uint8_t) (highBits | ((in[start + j] >> 7) << j));
            out[j + 1] = (uint8_t) (in[start + j] & 0x7F);
        }

        // Written last, because the bits are complete only after the loop; the data bytes left
        // this place free.
        out[0] = highBits;
        out += count + 1;
    }
}

void unpack (uint8_t* out, const uint8_t* in, size_t n) noexcept
{
    for (size_t start = 0; start < n; start += groupSize)
    {
        const auto count = std::min (groupSize, n - start);
        const auto highBits = in[0];

        for (size_t j = 0; j < count; ++j)
            out[start + j] = (uint8_t) (((highBits << (7 - j)) & 0x80) | in[j + 1]);

        in += count + 1;
    }
}

void copy7Bit (uint8_t* out, const uint8_t* in, size_t n) noexcept
{
    for (size_t i = 0; i < n; ++i)
        out[i] = (uint8_t) (in[i] & 0x7F);
}
} // namespace x48061_midi
