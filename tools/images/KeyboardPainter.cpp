/*
 * Paints keys from the rectangles and outlines that a KeyboardLayout supplies, without working out
 * positions of its own. The large octave is built in layers, white keys first and black keys over
 * them, while the selector octave uses one flat ink and leaves its background showing. The lit key
 * is an overlay, meant to go over keys that are already drawn.
 */
#include "KeyboardPainter.h"

#include "ImageStyle.h"

void KeyboardPainter::drawKeys (juce::Graphics& g, const KeyboardLayout& layout, float corner)
{
    const auto& area = layout.getArea();

    // White rectangles reach under the black keys, so all white keys must be finished before the
    // second loop starts.
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        if (KeyboardLayout::isBlack (pitchClass) || ! layout.isPresent (pitchClass))
            continue;

        // Taking 0.75 off each side leaves 1.5 pixels between neighbouring white keys.
        const auto key = layout.getKeyArea (pitchClass).reduced (0.75f, 0.0f);
        juce::Path shape;
        shape.addRoundedRectangle (key.getX(), key.getY(), key.getWidth(), key.getHeight(), corner, corner, false, false, true, true);

        g.setGradientFill (juce::ColourGradient::vertical (ImageStyle::ivoryTop, key.getY(), ImageStyle::ivoryBottom, key.getBottom()));
        g.fillPath (shape);

        // The front lip of the key catches the light.
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::transparentBlack, key.getBottom() - 10.0f,
                                                          juce::Colours::black.withAlpha (0.18f), key.getBottom()));
        // The gradient stays transparent above its first point, so filling the whole shape darkens
        // just the last 10 pixels and keeps the rounded corners.
        g.fillPath (shape);

        g.setColour (ImageStyle::keyGap);
        g.strokePath (shape, juce::PathStrokeType (1.0f));
    }

    // The shadow that the black keys and the key slip cast on the white keys.
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.35f), area.getY(),
                                                      juce::Colours::transparentBlack, area.getY() + 8.0f));
    // Drawn between the two loops, so that it darkens the white keys and the black keys then cover
    // it.
    g.fillRect (area.withHeight (8.0f));

    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        if (! KeyboardLayout::isBlack (pitchClass) || ! layout.isPresent (pitchClass))
            continue;

        const auto key = layout.getKeyArea (pitchClass);
        juce::Path shape;
        shape.addRoundedRectangle (key.getX(), key.getY(), key.getWidth(), key.getHeight(), corner, corner, false, false, true, true);

        // The offset of 2 right and 3 down throws the shadow onto the white keys; the fill that
        // follows hides the part under the key.
        juce::DropShadow (juce::Colours::black.withAlpha (0.45f), 6, { 2, 3 }).drawForPath (g, shape);

        g.setGradientFill (juce::ColourGradient::vertical (ImageStyle::ebonyTop, key.getY(), ImageStyle::ebonyBottom, key.getBottom()));
        g.fillPath (shape);

        // The sloped front of the key.
        const auto front = key.withTop (key.getBottom() - key.getHeight() * 0.09f).reduced (2.0f, 0.0f).withTrimmedBottom (1.5f);
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff55575d), front.getY(), juce::Colour (0xff2a2b2f), front.getBottom()));
        g.fillRoundedRectangle (front, corner * 0.6f);

        // Side bevels.
        g.setColour (juce::Colours::white.withAlpha (0.09f));
        // The strip stops 10% above the key's end, just clear of the sloped front, which takes up
        // the last 9%.
        g.fillRect (key.withWidth (2.0f).translated (2.0f, 0.0f).withTrimmedBottom (key.getHeight() * 0.1f));

        g.setColour (juce::Colours::black);
        g.strokePath (shape, juce::PathStrokeType (1.0f));
    }
}

void KeyboardPainter::drawSelectorKeys (juce::Graphics& g, const KeyboardLayout& layout)
{
    const auto& area = layout.getArea();
    const juce::Colour ink (0xff1d1e22);

    g.setColour (ink);
    // The frame also serves as the left edge of C, which is why the loop below draws no line for
    // pitch class 0.
    g.drawRect (area, 1.0f);

    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        if (KeyboardLayout::isBlack (pitchClass))
            continue;

        const auto key = layout.getKeyArea (pitchClass);

        if (! layout.isPresent (pitchClass))
        {
            g.setColour (ink);
            // An absent white key is covered whole. With keys up to 7, A and B are blocked out and
            // G keeps its full width, since G sharp is not drawn either.
            g.fillRect (key);
        }
        else if (pitchClass > 0)
        {
            g.setColour (ink);
            g.fillRect (key.withWidth (1.0f));
        }
    }

    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        if (KeyboardLayout::isBlack (pitchClass) && layout.isPresent (pitchClass))
        {
            g.setColour (ink);
            g.fillRect (layout.getKeyArea (pitchClass));
        }
    }
}

void KeyboardPainter::drawLitKey (juce::Graphics& g, const KeyboardLayout& layout, int pitchClass, float corner)
{
    const auto shape = layout.getVisibleShape (pitchClass, corner);
    const auto bounds = shape.getBounds();
    // Below 10 pixels a glow and a rim would swamp the key, so both are left out. Small white keys
    // get a nearly opaque 0.95 instead, to stay visible without them.
    const auto small = bounds.getWidth() < 10.0f;

    if (! small)
        juce::DropShadow (ImageStyle::accent.withAlpha (0.55f), 10, {}).drawForPath (g, shape);

    const auto black = KeyboardLayout::isBlack (pitchClass);
    const auto top = black ? ImageStyle::accentLight.withAlpha (0.80f) : ImageStyle::accentLight.withAlpha (small ? 0.95f : 0.55f);
    const auto bottom = black ? ImageStyle::accentDeep.withAlpha (0.85f) : ImageStyle::accent.withAlpha (small ? 0.95f : 0.70f);

    g.setGradientFill (juce::ColourGradient::vertical (top, bounds.getY(), bottom, bounds.getBottom()));
    // The visible shape has the black neighbours cut out, so lighting a white key does not tint
    // their faces.
    g.fillPath (shape);

    if (! small)
    {
        g.setColour (ImageStyle::accentLight);
        g.strokePath (shape, juce::PathStrokeType (1.5f));
    }
}
