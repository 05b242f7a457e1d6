#pragma once

#include <cstddef>
#include <cstdint>

/** Conversion between 8-bit data and the 7-bit bytes a System Exclusive message
    may carry. Every group of up to 7 data bytes becomes one byte holding their
    bit 7 (bit j for data byte j) followed by the data bytes with bit 7 cleared. */
namespace x48061_midi
{
/** Size of n data bytes after packing: 448 gives 512, 96 gives 110. */
size_t getPackedSize (size_t n) noexcept;

/** Packs n data bytes from in into getPackedSize (n) bytes at out. */
void pack (uint8_t* out, const uint8_t* in, size_t n) noexcept;

/** Produces n data bytes at out from the packed bytes at in, which must hold at
    least getPackedSize (n) bytes. Input bytes are combined without masking. */
void unpack (uint8_t* out, const uint8_t* in, size_t n) noexcept;

/** out[i] = in[i] AND 0x7F for n bytes. */
void copy7Bit (uint8_t* out, const uint8_t* in, size_t n) noexcept;
} // namespace x48061_midi
