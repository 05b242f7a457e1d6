#pragma once

#include <juce_graphics/juce_graphics.h>

namespace test
{
/** How well one colour reads on another, as the web's accessibility
    guidelines measure it: 1 for equal colours up to 21 for black on white;
    4.5 is the least that body text should have. */
double contrastRatio (juce::Colour a, juce::Colour b);

/** The contrast of the text in a picture of a text box: between its most
    common colour (the background) and the pixel that differs most from it
    (the strokes of the text). */
double textContrastIn (const juce::Image& picture);
} // namespace test
