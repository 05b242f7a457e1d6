#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where the keys of one octave (C to B) lie in an area: seven white keys of
    equal width and five black keys at the centres that the tuning editor's
    note and cent controls use, so that every picture of the tuning page puts
    a key under the controls of its pitch class. */
class KeyboardLayout
{
public:
    /** An octave in the area. keysUpTo is the highest pitch class present: 11
        for a whole octave, 7 for the top octave of MIDI (notes 120 to 127,
        C to G). With snapToPixels every key edge lies on a whole pixel, for
        the small pictures. */
    KeyboardLayout (juce::Rectangle<float> area, int keysUpTo, bool snapToPixels);

    static bool isBlack (int pitchClass) noexcept;

    bool isPresent (int pitchClass) const noexcept { return pitchClass >= 0 && pitchClass <= keysUpTo; }

    /** The key's whole rectangle (a white key's includes the parts that the
        black keys cover). */
    juce::Rectangle<float> getKeyArea (int pitchClass) const;

    /** The part of the key that can be seen from above: a black key's
        rectangle, or a white key's with the notches of its black neighbours
        cut out. corner rounds the two front corners. */
    juce::Path getVisibleShape (int pitchClass, float corner) const;

    float getBlackKeyBottom() const noexcept { return blackBottom; }
    const juce::Rectangle<float>& getArea() const noexcept { return area; }

private:
    float snap (float value) const noexcept { return snapToPixels ? std::round (value) : value; }

    juce::Rectangle<float> area;
    int keysUpTo;
    bool snapToPixels;
    float blackBottom;
};
