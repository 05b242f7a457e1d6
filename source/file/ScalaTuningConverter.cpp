/*
 * Turns a scale into tuning entries in two stages: a key becomes a pitch in semitones, by plain
 * repetition of the scale or through a keyboard map, and the pitch is packed as a semitone and a
 * 14-bit fraction. toScale and toOctave share the pitch helpers and differ in the keys they cover
 * and the encoder they use. One unusable degree or pitch gives up the whole result. A map passed
 * in needs at least one entry, because its size is a divisor.
 */
#include "file/ScalaTuningConverter.h"

#include <cmath>

namespace x48061_file
{
using x48061_data::TuningEntry;

namespace
{
// Rounds towards minus infinity, where C++ division truncates towards zero: -1 over 12 gives -1,
// not 0, and floorModulo then gives 11. Steps below zero thus fall in the repetition below.
int floorDivide (int value, int divisor) noexcept
{
    const auto quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int floorModulo (int value, int divisor) noexcept
{
    return value - floorDivide (value, divisor) * divisor;
}
} // namespace

float ScalaTuningConverter::unmappedPitch (const ScalaScale& scale, int key)
{
    const auto count = scale.getNumPitches();
    return scale.getDegreePitch (key % count) + (float) (key / count) * scale.getPeriod();
}

std::optional<float> ScalaTuningConverter::mappedPitch (const ScalaScale& scale, const ScalaKeyboardMap& map, int steps)
{
    const auto size = map.getNumEntries();
    const auto degree = map.mapping[(size_t) floorModulo (steps, size)];

    if (degree < 0 || degree >= scale.getNumPitches())
        return std::nullopt;

    return scale.getDegreePitch (degree) + (float) floorDivide (steps, size) * scale.getPeriod() + map.referenceOffset;
}

std::optional<ScalaTuningConverter::ScaleEntries> ScalaTuningConverter::toScale (const ScalaScale& scale,
                                                                                 const ScalaKeyboardMap* map)
{
    ScaleEntries entries {};

    if (scale.getNumPitches() == 0 && map == nullptr)
        return entries;

    for (int note = 0; note < (int) entries.size(); ++note)
    {
        float pitch;

        if (map == nullptr)
        {
            pitch = unmappedPitch (scale, note);
        }
        else
        {
            // Keys outside the range of the map keep their default entry and do not fail the
            // import.
            if (note < map->firstNote || note > map->lastNote)
                continue;

            // With 12 entries and a period of 12 semitones, the middle note gives 60 steps: entry
            // 0, raised by five periods.
            const auto mapped = mappedPitch (scale, *map, note - map->middleNote + 60);

            if (! mapped.has_value())
                return std::nullopt;

            pitch = *mapped;
        }

        // A pitch that is not a number (an infinite period times zero) has no
        // meaning on the instrument: refuse the scale rather than guess.
        if (std::isnan (pitch))
            return std::nullopt;

        entries[(size_t) note] = encodeScalePitch (pitch);
    }

    return entries;
}

std::optional<ScalaTuningConverter::OctaveEntries> ScalaTuningConverter::toOctave (const ScalaScale& scale,
                                                                                   const ScalaKeyboardMap* map)
{
    OctaveEntries entries {};

    if (scale.getNumPitches() == 0 && map == nullptr)
        return entries;

    for (int pitchClass = 0; pitchClass < (int) entries.size(); ++pitchClass)
    {
        float pitch;

        if (map == nullptr)
        {
            pitch = unmappedPitch (scale, pitchClass);
        }
        else
        {
            const auto mapped = mappedPitch (scale, *map, 60 - map->middleNote + pitchClass);

            if (! mapped.has_value())
                return std::nullopt;

            pitch = *mapped;
        }

        // NaN would pass both limits in the encoder and reach a conversion to int, which is
        // undefined.
        if (std::isnan (pitch))
            return std::nullopt;

        entries[(size_t) pitchClass] = encodeOctavePitch (pitch);
    }

    return entries;
}

TuningEntry ScalaTuningConverter::encodeScalePitch (float semitones)
{
    if (semitones < 0.0f)
        return {};

    if (semitones >= 127.5f)
        return makeEntry (127, 8028);

    // Example: 60.5 gives semitone 60 and fraction 8192, stored as 60, 64, 0.
    const auto semitone = (int) semitones;
    return makeEntry (semitone, (int) ((semitones - (float) semitone) * 16384.0f));
}

TuningEntry ScalaTuningConverter::encodeOctavePitch (float semitones)
{
    if (semitones < -12.5f)
        semitones = -12.5f;
    else if (semitones >= 23.5f)
        semitones = 23.49f;

    auto semitone = (int) semitones;
    auto fraction = (int) ((semitones - (float) semitone) * 16384.0f);

    // The cast truncates towards zero, so a negative pitch has a negative fraction here. Borrowing
    // one semitone makes it positive: -0.25 turns from 0 and -4096 into -1 and 12288, stored as
    // 127, 96, 0.
    if (semitones < 0.0f && fraction != 0)
    {
        semitone -= 1;
        fraction += 16384;
    }

    return makeEntry (semitone, fraction);
}

TuningEntry ScalaTuningConverter::makeEntry (int semitone, int fraction)
{
    return { (uint8_t) (semitone & 0x7F), (uint8_t) ((fraction >> 7) & 0x7F), (uint8_t) (fraction & 0x7F) };
}
} // namespace x48061_file
