#pragma once

#include <algorithm>
#include <array>

namespace x48061_file
{
/** A parsed Scala scale: the pitches of degrees 1 to N in semitones above the
    scale's 1/1 (degree 0 is the 1/1 itself and is not stored); the last pitch
    is the period. */
struct ScalaScale
{
    static constexpr int maxPitches = 512;

    /** The note count as the file writes it. */
    int noteCount = 0;
    std::array<float, maxPitches> pitches {};

    /** How many pitches take part: the note count, at most 512. */
    int getNumPitches() const noexcept { return std::clamp (noteCount, 0, maxPitches); }

    float getPeriod() const noexcept
    {
        const auto count = getNumPitches();
        return count > 0 ? pitches[(size_t) (count - 1)] : 0.0f;
    }

    /** The pitch of a degree 0 to N - 1. */
    float getDegreePitch (int degree) const noexcept { return degree == 0 ? 0.0f : pitches[(size_t) (degree - 1)]; }
};
} // namespace x48061_file
