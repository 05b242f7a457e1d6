#pragma once

#include "data/library/Singleton.h"
#include "file/scala/ScalaKeyboardMap.h"

namespace x48061_file
{
/** What the Scala import and export remember for the whole run: the keyboard
    map in effect for every later scale import, and the cents of entry 0 of the
    last exported scale and octave, which the matching keyboard map export
    needs. */
class ScalaState : public Singleton<ScalaState>
{
public:
    ScalaKeyboardMap& getKeyboardMap() noexcept { return keyboardMap; }

    /** No keyboard map in effect any more. */
    void resetMap() { keyboardMap.reset(); }

    /** The name (without folder) of the map file that loaded last; empty without one. */
    const juce::String& getMapFileName() const noexcept { return keyboardMap.mapFileName; }

    /** A map that a scale import left out because it is made for scales of
        another size; no file name when the last import used the map in
        effect, or there was none. */
    struct UnusedMap
    {
        juce::String fileName;
        int formalOctave = 0;
        int scaleNotes = 0;
    };

    const UnusedMap& getUnusedMap() const noexcept { return unusedMap; }
    void setUnusedMap (UnusedMap map) { unusedMap = std::move (map); }

    float getLastScaleOffset() const noexcept { return lastScaleOffset; }
    void setLastScaleOffset (float cents) noexcept { lastScaleOffset = cents; }
    float getLastOctaveOffset() const noexcept { return lastOctaveOffset; }
    void setLastOctaveOffset (float cents) noexcept { lastOctaveOffset = cents; }

private:
    friend class Singleton<ScalaState>;
    ScalaState() = default;

    ScalaKeyboardMap keyboardMap;
    UnusedMap unusedMap;
    float lastScaleOffset = 0.0f;
    float lastOctaveOffset = 0.0f;
};
} // namespace x48061_file
