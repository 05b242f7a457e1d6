#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace x48061_file
{
/** A Scala keyboard mapping: how the scale is laid over the MIDI keys and at
    which frequency. A map size of 0 means that no map is in effect. */
struct ScalaKeyboardMap
{
    static constexpr int maxEntries = 256;

    ScalaKeyboardMap() { reset(); }

    /** No map: every field at its reset value, the file name empty. */
    void reset();

    bool isInEffect() const noexcept { return mapSize != 0; }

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
};
} // namespace x48061_file
