#pragma once

#include "KeyboardLayout.h"

/** Keys drawn for the tuning page: the large ivory and ebony octave under the
    tuning controls, the small octave pictures of the octave selectors, and
    the glow of a sounding key. */
class KeyboardPainter
{
public:
    /** Every present key in full: ivory white keys with gaps between them,
        ebony black keys with a lit front edge. */
    static void drawKeys (juce::Graphics& g, const KeyboardLayout& layout, float corner);

    /** The small octave of an octave selector: the white keys are left
        transparent so that the selector's own fill shows through them;
        gaps and black keys are dark; keys that are not present are covered. */
    static void drawSelectorKeys (juce::Graphics& g, const KeyboardLayout& layout);

    /** The glow of a sounding key over its visible shape. */
    static void drawLitKey (juce::Graphics& g, const KeyboardLayout& layout, int pitchClass, float corner);
};
