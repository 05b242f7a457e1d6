/*
 * Builds metal surfaces from thin translucent layers over a base gradient. The order of the layers
 * matters throughout: fills first, then grain or shading, then edge lines. fillPlate uses brush
 * for its grain, and the other methods stand alone. Randomness comes from a seed, so the same call
 * draws the same picture.
 */
#include "PanelPainter.h"

#include "ImageStyle.h"

void PanelPainter::fillPlate (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius,
                              juce::Colour top, juce::Colour bottom)
{
    juce::Path outline;
    outline.addRoundedRectangle (area, cornerRadius);

    g.setGradientFill (juce::ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
    g.fillPath (outline);

    {
        // The grain and the sheen are painted as rectangles, so the clip keeps them out of the
        // rounded corners. The state is restored at the brace, before the edge lines are drawn.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (outline);
        // The seed depends on the size alone: a plate of 200 by 100 uses 6300, so plates of equal
        // size share one grain wherever they lie.
        brush (g, area, (int) (area.getWidth() * 31 + area.getHeight()), 0.05f);

        // A soft sheen across the upper third, as light falls on brushed metal.
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::white.withAlpha (0.07f), area.getY(),
                                                          juce::Colours::white.withAlpha (0.0f), area.getY() + area.getHeight() * 0.45f));
        g.fillRect (area);
    }

    // A one-pixel line inset by 1.5 covers the second pixel from the edge, next to the dark
    // outline, which covers the first.
    const auto bevel = area.reduced (1.5f);
    g.setGradientFill (juce::ColourGradient::vertical (ImageStyle::panelHighlight, bevel.getY(),
                                                      juce::Colours::transparentWhite, bevel.getCentreY()));
    // The limit at zero keeps the radius from going negative when the plate's corners are smaller
    // than 1.5.
    g.drawRoundedRectangle (bevel, juce::jmax (0.0f, cornerRadius - 1.5f), 1.0f);

    g.setColour (ImageStyle::panelEdge);
    g.drawRoundedRectangle (area.reduced (0.5f), cornerRadius, 1.0f);
}

void PanelPainter::brush (juce::Graphics& g, juce::Rectangle<float> area, int seed, float strength)
{
    // Each row takes four values in a fixed order. Adding, dropping or swapping a draw changes the
    // rows after it, and so every picture with a plate in it.
    juce::Random random (seed);

    for (auto y = area.getY(); y < area.getBottom(); y += 1.0f)
    {
        const auto light = random.nextBool();
        const auto alpha = random.nextFloat() * strength;
        g.setColour ((light ? juce::Colours::white : juce::Colours::black).withAlpha (alpha));

        // The start falls in the left 30% and the end in the right 30%. On a width of 100 a line
        // begins between 0 and 30 and ends between 70 and 100, so the two cannot cross.
        const auto start = area.getX() + random.nextFloat() * area.getWidth() * 0.3f;
        const auto end = area.getRight() - random.nextFloat() * area.getWidth() * 0.3f;
        g.drawHorizontalLine ((int) y, start, end);
    }
}

void PanelPainter::fillWell (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius)
{
    juce::Path outline;
    outline.addRoundedRectangle (area, cornerRadius);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff0d0e10), area.getY(),
                                                      juce::Colour (0xff17181b), area.getBottom()));
    g.fillPath (outline);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.8f), area.getY(),
                                                      juce::Colours::transparentBlack, area.getY() + 6.0f));
    // The stroke follows the whole outline, but its gradient fades out within 6 pixels, so the
    // shade stays at the top. The light stroke below mirrors this at the bottom.
    g.strokePath (outline, juce::PathStrokeType (2.0f));

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::transparentWhite, area.getBottom() - 6.0f,
                                                      juce::Colours::white.withAlpha (0.16f), area.getBottom()));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

void PanelPainter::engrave (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                            juce::Rectangle<float> area, juce::Justification justification, juce::Colour colour)
{
    g.setFont (font);
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    // The dark copy lies one pixel higher and is drawn first, so it shows just above the letters.
    g.drawText (text, area.translated (0.0f, -1.0f), justification, false);
    g.setColour (colour);
    g.drawText (text, area, justification, false);
}

void PanelPainter::engraveRule (juce::Graphics& g, float x1, float x2, float y)
{
    g.setColour (juce::Colours::black.withAlpha (0.65f));
    g.drawLine (x1, y, x2, y, 1.0f);
    g.setColour (juce::Colours::white.withAlpha (0.10f));
    g.drawLine (x1, y + 1.0f, x2, y + 1.0f, 1.0f);
}

void PanelPainter::screw (juce::Graphics& g, juce::Point<float> centre, float radius, float angle)
{
    const auto head = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);

    g.setColour (juce::Colours::black.withAlpha (0.55f));
    // One pixel larger than the head, this leaves a dark ring around it.
    g.fillEllipse (head.expanded (1.0f));

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffc9ccd2), head.getX(), head.getY(),
                                             juce::Colour (0xff55585e), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);

    g.setColour (juce::Colour (0xff1c1d20));
    // For a radius of 10 the slot is 12.4 long and 2.8 wide.
    const auto slot = juce::Line<float> (centre.translated (-radius * 0.62f, 0.0f), centre.translated (radius * 0.62f, 0.0f));
    const auto rotation = juce::AffineTransform::rotation (angle, centre.x, centre.y);
    const auto quarter = juce::AffineTransform::rotation (angle + juce::MathConstants<float>::halfPi, centre.x, centre.y);
    const auto width = juce::jmax (1.0f, radius * 0.28f);

    juce::Path cross;
    cross.addLineSegment (slot, width);
    // Copied before the rotation, because quarter already includes the angle; a copy taken
    // afterwards would be turned by it twice.
    auto second = cross;
    cross.applyTransform (rotation);
    second.applyTransform (quarter);
    g.fillPath (cross);
    g.fillPath (second);
}
