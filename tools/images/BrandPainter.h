#pragma once

#include <juce_graphics/juce_graphics.h>

/** The product's mark and name: four tiles of a mosaic, one of them lit (the
    tessera the name comes from), and the lettering "tessarine Patchbook". */
class BrandPainter
{
public:
    /** The mark, square, filling the smaller side of the area, centred. */
    static void drawMark (juce::Graphics& g, juce::Rectangle<float> area);

    /** "tessarine" in a light face with "PATCHBOOK" in a bold, widely spaced
        one below it, right-aligned to it; the pair is scaled to fit the area
        and placed by the justification (left, centred or right). */
    static void drawName (juce::Graphics& g, juce::Rectangle<float> area, juce::Justification justification);

    /** A text as glyph outlines, starting at the origin of its baseline. */
    static juce::Path outline (const juce::String& text, const juce::Font& font);
};
