#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui
{
/** Draws a picture into an area of another size, as the UI library draws it
    scaled, but from a copy resampled to that size once, where the display's
    pixels are the component's: the header's pictures are made at twice their
    size for high-density displays, and resampling them was a large part of
    the main window's first drawing. */
class ImageAtSize
{
public:
    /** The picture resampled to this size, made once and kept. Safe on any
        thread: start-up makes the header's while the desktop is set up. */
    static juce::Image resampled (const juce::Image& source, int width, int height);

    /** Draws the picture to fill the area. */
    static void draw (juce::Graphics& g, const juce::Image& source, juce::Rectangle<int> area);
};
} // namespace ui
