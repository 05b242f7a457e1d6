#pragma once

#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"

#include <cstdint>
#include <optional>

namespace x48061_file
{
/** Lays a parsed Scala scale over the MIDI keys as the Scala format defines
    it. Without a map the scale's 1/1 sits on middle C (key 60, 261.6256 Hz)
    and the scale repeats by its period up and down. With a map, the map's
    middle note plays degree 0, the map repeats every map size keys by one
    period, and the reference note sounds at the reference frequency. A map
    from this application's earlier export is laid out as that export meant it.

    Pitches are in semitones above MIDI note 0 (8.1758 Hz), in double precision
    so that whole-cent files come back to within a fine step. The layout refers
    to the scale and map it was made from, which must outlive it. */
class ScalaKeyLayout
{
public:
    /** Empty when the map leaves its reference note unmapped ("x"), so that no
        key can be tuned to the reference frequency. The scale must have at
        least one pitch. */
    static std::optional<ScalaKeyLayout> create (const ScalaScale& scale, const ScalaKeyboardMap* map);

    /** False for keys outside the map's first to last note. */
    bool isRetuned (int key) const noexcept;

    /** Empty for a key whose map entry is unmapped ("x"). */
    std::optional<double> pitchOf (int key) const;

    /** The key whose pitch class the octave block's C stands for. */
    int getOctaveKey() const noexcept { return octaveKey; }

private:
    ScalaKeyLayout (const ScalaScale& scale, const ScalaKeyboardMap* map);

    /** Semitones above degree 0 of the key that lies the given number of keys
        above the origin key; empty when its map entry is unmapped. */
    std::optional<double> semitonesAt (int64_t keysAboveOrigin) const;

    const ScalaScale& scale;
    const ScalaKeyboardMap* map;
    int numPitches;
    int mapSize;
    int64_t originKey = 60;
    double referencePitch = 60.0;
    double referenceSemitones = 0.0;
    int octaveKey = 60;
};
} // namespace x48061_file
