#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace x48061_file
{
/** A Scala keyboard mapping: how the scale is laid over the MIDI keys and at
    which frequency. The map starts out of effect; a map read from a file is in
    effect, one of size 0 as the linear map (every key the next scale degree). */
struct ScalaKeyboardMap
{
    static constexpr int maxEntries = 256;

    /** The mapping entry of a key left unmapped ("x"): it is not retuned. */
    static constexpr int unmappedKey = -1;

    ScalaKeyboardMap() { reset(); }

    /** No map: every field at its reset value, the file name empty. */
    void reset();

    bool isInEffect() const noexcept { return inEffect; }

    /** Size 0: the map lays every degree of the scale on the next key. */
    bool isLinear() const noexcept { return mapSize == 0; }

    /** How many mapping entries exist: the map size, at most 256. */
    int getNumEntries() const noexcept { return std::clamp (mapSize, 0, maxEntries); }

    /** Semitones by which the reference note is moved off twelve-tone equal
        temperament at A = 440 Hz. */
    void updateReferenceOffset();

    int mapSize = 0;
    uint8_t firstNote = 0;
    uint8_t lastNote = 127;
    uint8_t middleNote = 60;
    int referenceNote = 69;
    float referenceFrequency = 440.0f;
    int formalOctave = 12;
    std::array<int, maxEntries> mapping {};
    float referenceOffset = 0.0f;
    juce::String mapFileName;

    /** Set once a map has been read, cleared by reset(). */
    bool inEffect = false;

    /** Written by this application's earlier export, whose maps only its own
        import read correctly: such a map is laid over the keys as that import
        did, so that the pair still gives back the pitches it was made from. */
    bool earlierExportForm = false;
};
} // namespace x48061_file
