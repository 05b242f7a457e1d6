#include "file/scala/ScalaKeyLayout.h"

#include <cmath>

namespace x48061_file
{
namespace
{
int64_t floorDivide (int64_t value, int64_t divisor) noexcept
{
    const auto quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int64_t floorModulo (int64_t value, int64_t divisor) noexcept
{
    return value - floorDivide (value, divisor) * divisor;
}

constexpr int middleC = 60;
constexpr int concertA = 69;
} // namespace

ScalaKeyLayout::ScalaKeyLayout (const ScalaScale& scaleToLay, const ScalaKeyboardMap* mapInEffect)
    : scale (scaleToLay),
      map (mapInEffect),
      numPitches (scaleToLay.getNumPitches()),
      mapSize (mapInEffect == nullptr || mapInEffect->isLinear() ? numPitches : mapInEffect->getNumEntries())
{
}

std::optional<ScalaKeyLayout> ScalaKeyLayout::create (const ScalaScale& scale, const ScalaKeyboardMap* map)
{
    ScalaKeyLayout layout (scale, map);

    if (map == nullptr)
        return layout;

    if (map->earlierExportForm)
    {
        // The earlier export counted keys as if degree 0 sat on key 0 when the
        // middle note is 60, and moved every key by the map's reference offset.
        layout.originKey = (int64_t) map->middleNote - middleC;
        layout.referencePitch = map->referenceOffset;
        layout.octaveKey = 0;
        return layout;
    }

    const auto reference = layout.semitonesAt ((int64_t) map->referenceNote - map->middleNote);

    if (! reference.has_value())
        return std::nullopt;

    layout.originKey = map->middleNote;
    layout.referencePitch = concertA + 12.0 * std::log2 ((double) map->referenceFrequency / 440.0);
    layout.referenceSemitones = *reference;
    return layout;
}

bool ScalaKeyLayout::isRetuned (int key) const noexcept
{
    return map == nullptr || (key >= map->firstNote && key <= map->lastNote);
}

std::optional<double> ScalaKeyLayout::pitchOf (int key) const
{
    const auto semitones = semitonesAt (key - originKey);

    if (! semitones.has_value())
        return std::nullopt;

    // The difference first, so that the reference note itself sounds exactly
    // at the reference pitch.
    return referencePitch + (*semitones - referenceSemitones);
}

std::optional<double> ScalaKeyLayout::semitonesAt (int64_t keysAboveOrigin) const
{
    auto period = floorDivide (keysAboveOrigin, mapSize);
    const auto position = (int) floorModulo (keysAboveOrigin, mapSize);
    int64_t degree = position;

    if (map != nullptr && ! map->isLinear())
        degree = map->mapping[(size_t) position];

    if (degree == ScalaKeyboardMap::unmappedKey)
        return std::nullopt;

    // A map entry at or beyond the scale's size lies that many periods up.
    period += degree / numPitches;
    degree %= numPitches;

    return (double) period * scale.getPeriod() + scale.getDegreePitch ((int) degree);
}
} // namespace x48061_file
