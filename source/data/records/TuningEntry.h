#pragma once

#include <cstdint>

namespace x48061_data
{
/** A 3-byte tuning entry in the frequency-data form of the MIDI Tuning Standard:
    semitone, then a 14-bit fraction of a semitone in units of 100/16384 cent. */
struct TuningEntry
{
    static constexpr int size = 3;
    static constexpr int maxFraction = 16383;

    uint8_t semitone = 0;
    uint8_t fractionHigh = 0;
    uint8_t fractionLow = 0;

    int getFraction() const noexcept { return (fractionHigh & 0x7F) * 128 + (fractionLow & 0x7F); }
    void setFraction (int fraction) noexcept;

    /** Whole cents 0 to 100 of a fraction, rounded. */
    static int centsFromFraction (int fraction) noexcept { return (fraction * 100 + 8192) / 16384; }
    /** The fraction of whole cents, clamped to 0 to 16383. */
    static int fractionFromCents (int cents) noexcept;

    bool operator== (const TuningEntry&) const = default;
};
} // namespace x48061_data
