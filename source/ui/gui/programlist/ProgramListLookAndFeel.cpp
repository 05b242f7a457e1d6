/*
 * Draws the table header, scroll bar tracks and thumbs, and arrow buttons as flat dark shapes
 * straight into the graphics context that JUCE hands over. Nothing is stored between calls, so
 * each picture follows from the arguments and the colours set on the scroll bar or on this look
 * and feel.
 */
#include "ui/gui/programlist/ProgramListLookAndFeel.h"

namespace x48061_ui
{
void ProgramListLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent&)
{
    g.fillAll (juce::Colour (0xff3f3f3f));
}

void ProgramListLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                                            bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool, bool)
{
    g.fillAll (juce::Colour (0xff222222));

    const auto thickness = (float) (isScrollbarVertical ? width : height);
    // Bars 16 pixels or thicker leave a one pixel rim round the slot, while thinner ones use their
    // full thickness. The thumb sits one pixel further in: a 16 pixel bar gets a 14 pixel slot and
    // a 12 pixel thumb.
    const auto slotInset = thickness >= 16.0f ? 1.0f : 0.0f;
    const auto thumbInset = slotInset + 1.0f;
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat();

    const auto slot = area.reduced (slotInset);
    const auto hasTrackColour = scrollbar.isColourSpecified (juce::ScrollBar::trackColourId)
                                || isColourSpecified (juce::ScrollBar::trackColourId);

    // A track colour set on the bar or on this look and feel wins over the gradient, which runs
    // across the bar's thickness and so needs its own axis for each orientation.
    if (hasTrackColour)
        g.setColour (scrollbar.findColour (juce::ScrollBar::trackColourId));
    else if (isScrollbarVertical)
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4a4a), slot.getX(), 0.0f, juce::Colour (0xff5b5b5b), slot.getRight(), 0.0f, false));
    else
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4a4a), 0.0f, slot.getY(), juce::Colour (0xff5b5b5b), 0.0f, slot.getBottom(), false));

    const auto slotCorner = juce::jmin (slot.getWidth(), slot.getHeight()) * 0.5f;
    g.fillRoundedRectangle (slot, slotCorner);

    // With no thumb to show, the empty slot is the whole picture.
    if (thumbSize <= 0)
        return;

    const auto thumbArea = isScrollbarVertical ? juce::Rectangle<float> ((float) x, (float) thumbStartPosition, (float) width, (float) thumbSize)
                                               : juce::Rectangle<float> ((float) thumbStartPosition, (float) y, (float) thumbSize, (float) height);
    const auto thumb = thumbArea.reduced (thumbInset);
    const auto thumbCorner = juce::jmin (thumb.getWidth(), thumb.getHeight()) * 0.5f;

    g.setColour (juce::Colour (0xff666666));
    g.fillRoundedRectangle (thumb, thumbCorner);
    g.setColour (juce::Colour (0x4c000000));
    g.drawRoundedRectangle (thumb, thumbCorner, 0.4f);
}

void ProgramListLookAndFeel::drawScrollbarButton (juce::Graphics& g, juce::ScrollBar&, int width, int height, int buttonDirection,
                                                  bool, bool, bool isButtonDown)
{
    // Directions: 0 up, 1 right, 2 down, 3 left. The triangle is drawn for an
    // upward button and rotated into place.
    const auto w = (float) width;
    const auto h = (float) height;
    const auto vertical = buttonDirection == 0 || buttonDirection == 2;
    // Length runs along the direction the arrow points and across is the other side, so the upward
    // triangle is built in a box that is turned with it.
    const auto length = vertical ? h : w;
    const auto across = vertical ? w : h;

    juce::Path triangle;
    triangle.addTriangle (across * 0.5f, length * 0.2f, across * 0.1f, length * 0.7f, across * 0.9f, length * 0.7f);

    const auto rotation = juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi * (float) buttonDirection, across * 0.5f, length * 0.5f);
    triangle.applyTransform (rotation);

    // For a sideways button the box has its sides swapped, so its centre must be moved to the
    // button's. At 20 x 12 the pivot is (6, 10), and the shift of (4, -4) brings it to (10, 6).
    if (! vertical)
        triangle.applyTransform (juce::AffineTransform::translation ((w - across) * 0.5f, (h - length) * 0.5f));

    g.setColour (isButtonDown ? juce::Colour (0xff555555) : juce::Colour (0xff444444));
    g.fillPath (triangle);
    g.setColour (juce::Colour (0x80888888));
    g.strokePath (triangle, juce::PathStrokeType (0.5f));
}
} // namespace x48061_ui
