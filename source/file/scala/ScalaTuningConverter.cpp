#include "file/scala/ScalaTuningConverter.h"

#include "file/scala/ScalaKeyLayout.h"

#include <algorithm>
#include <cmath>

namespace x48061_file
{
using x48061_data::TuningEntry;

namespace
{
/** A pitch for the encoders, which saturate far inside this range; not a
    number stays not a number. */
float toEncodablePitch (double semitones) noexcept
{
    return (float) std::clamp (semitones, -1000.0, 1000.0);
}
} // namespace

std::optional<ScalaTuningConverter::ScaleEntries> ScalaTuningConverter::toScale (const ScalaScale& scale,
                                                                                 const ScalaKeyboardMap* map)
{
    ScaleEntries entries {};

    if (scale.getNumPitches() == 0)
        return entries;

    const auto layout = ScalaKeyLayout::create (scale, map);

    if (! layout.has_value())
        return std::nullopt;

    for (int key = 0; key < (int) entries.size(); ++key)
    {
        // Keys the map does not retune, or leaves unmapped, stay at 00 00 00.
        const auto pitch = layout->isRetuned (key) ? layout->pitchOf (key) : std::nullopt;

        if (! pitch.has_value())
            continue;

        // A pitch that is not a number has no meaning on the instrument:
        // refuse the scale rather than guess.
        if (std::isnan (*pitch))
            return std::nullopt;

        entries[(size_t) key] = encodeScalePitch (toEncodablePitch (*pitch));
    }

    return entries;
}

std::optional<ScalaTuningConverter::OctaveEntries> ScalaTuningConverter::toOctave (const ScalaScale& scale,
                                                                                   const ScalaKeyboardMap* map)
{
    OctaveEntries entries {};

    if (scale.getNumPitches() == 0)
        return entries;

    const auto layout = ScalaKeyLayout::create (scale, map);

    if (! layout.has_value())
        return std::nullopt;

    const auto octaveKey = layout->getOctaveKey();

    for (int pitchClass = 0; pitchClass < (int) entries.size(); ++pitchClass)
    {
        // An unmapped pitch class keeps its place in equal temperament.
        const auto pitch = layout->pitchOf (octaveKey + pitchClass).value_or (octaveKey + pitchClass);

        if (std::isnan (pitch))
            return std::nullopt;

        entries[(size_t) pitchClass] = encodeOctavePitch (toEncodablePitch (pitch - octaveKey));
    }

    return entries;
}

TuningEntry ScalaTuningConverter::encodeScalePitch (float semitones)
{
    if (semitones < 0.0f)
        return {};

    if (semitones >= 127.5f)
        return makeEntry (127, 8028);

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
