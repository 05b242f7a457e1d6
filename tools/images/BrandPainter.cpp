/*
 * Draws the mark and the lettering as vector shapes, so both fit whatever area the caller gives.
 * The mark comes from one tile painter called four times, with a flag for the lit tile. The
 * lettering is turned into outlines at a fixed size, joined while both words are still in that
 * coordinate system, and moved into the area by a single shared transform. No state is kept
 * between calls.
 */
#include "BrandPainter.h"

#include "ImageStyle.h"

namespace
{
void fillTile (juce::Graphics& g, juce::Rectangle<float> tile, bool lit)
{
    // The measures follow the tile's width: a tile 100 wide gets corners of 18, a glow radius of
    // 35 and a rim of 2.5.
    const auto corner = tile.getWidth() * 0.18f;
    juce::Path shape;
    shape.addRoundedRectangle (tile, corner);

    if (lit)
    {
        // The glow is drawn before the fill, which then covers its inner part. With no offset it
        // spreads evenly to all sides.
        juce::DropShadow (ImageStyle::accent.withAlpha (0.65f), juce::roundToInt (tile.getWidth() * 0.35f), {}).drawForPath (g, shape);
        g.setGradientFill (juce::ColourGradient (ImageStyle::accentLight, tile.getX(), tile.getY(),
                                                 ImageStyle::accentDeep, tile.getRight(), tile.getBottom(), false));
    }
    else
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffdfe2e6), tile.getX(), tile.getY(),
                                                 juce::Colour (0xff7d828a), tile.getRight(), tile.getBottom(), false));
    }

    g.fillPath (shape);

    // A glassy upper half.
    juce::Path gloss;
    // withHeight replaces the reduced height, so on a tile 100 high and wide the gloss runs from 8
    // to 50.
    gloss.addRoundedRectangle (tile.reduced (tile.getWidth() * 0.08f).withHeight (tile.getHeight() * 0.42f), corner * 0.7f);
    g.setColour (juce::Colours::white.withAlpha (lit ? 0.28f : 0.22f));
    g.fillPath (gloss);

    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.strokePath (shape, juce::PathStrokeType (juce::jmax (1.0f, tile.getWidth() * 0.025f)));
}
} // namespace

void BrandPainter::drawMark (juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto side = juce::jmin (area.getWidth(), area.getHeight());
    const auto square = juce::Rectangle<float> (side, side).withCentre (area.getCentre());
    const auto gap = side * 0.08f;
    // For a side of 100 the gap is 8 and the tile 46, and 46 + 8 + 46 fills the side.
    const auto tile = (side - gap) * 0.5f;

    // The lit tile is the second one drawn, so its glow falls on the first, while the two lower
    // tiles are painted over it.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            fillTile (g, { square.getX() + (float) column * (tile + gap), square.getY() + (float) row * (tile + gap), tile, tile },
                      row == 0 && column == 1);
}

juce::Path BrandPainter::outline (const juce::String& text, const juce::Font& font)
{
    // The baseline is at y = 0, so ink above it has negative coordinates.
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);

    juce::Path path;
    glyphs.createPath (path);
    return path;
}

void BrandPainter::drawName (juce::Graphics& g, juce::Rectangle<float> area, juce::Justification justification)
{
    // Laid out at a reference size, then scaled into the area.
    constexpr float reference = 100.0f;
    auto name = outline ("tessarine", ImageStyle::face ("ExtraLight", reference).withExtraKerningFactor (0.01f));
    auto kind = outline ("PATCHBOOK", ImageStyle::face ("Bold", reference * 0.34f).withExtraKerningFactor (0.30f));

    // Ink bounds are used instead of font metrics, so the words align by what is visible.
    const auto nameInk = name.getBounds();
    const auto kindInk = kind.getBounds();
    const auto gap = reference * 0.09f;

    kind.applyTransform (juce::AffineTransform::translation (nameInk.getRight() - kindInk.getRight(),
                                                             nameInk.getBottom() + gap - kindInk.getY()));

    auto both = name;
    both.addPath (kind);
    const auto ink = both.getBounds();
    // The smaller ratio keeps both dimensions inside: ink of 400 by 100 in an area of 200 by 100
    // gets min (0.5, 1) = 0.5.
    const auto scale = juce::jmin (area.getWidth() / ink.getWidth(), area.getHeight() / ink.getHeight());

    auto left = area.getX();

    if (justification.testFlags (juce::Justification::horizontallyCentred))
        left = area.getCentreX() - ink.getWidth() * scale * 0.5f;
    else if (justification.testFlags (juce::Justification::right))
        left = area.getRight() - ink.getWidth() * scale;

    const auto top = area.getCentreY() - ink.getHeight() * scale * 0.5f;
    // The ink's corner moves to the origin before scaling; otherwise the scale would also move the
    // lettering.
    const auto place = juce::AffineTransform::translation (-ink.getX(), -ink.getY()).scaled (scale).translated (left, top);
    name.applyTransform (place);
    kind.applyTransform (place);

    const auto shadowRadius = juce::jmax (2, juce::roundToInt (scale * 6.0f));
    const juce::DropShadow shadow (juce::Colours::black.withAlpha (0.85f), shadowRadius, { 0, juce::jmax (1, shadowRadius / 3) });
    // Both shadows come before either fill, so neither darkens the other word.
    shadow.drawForPath (g, name);
    shadow.drawForPath (g, kind);

    const auto nameBounds = name.getBounds();
    g.setGradientFill (juce::ColourGradient::vertical (ImageStyle::silverTop, nameBounds.getY(), ImageStyle::silverBottom, nameBounds.getBottom()));
    g.fillPath (name);

    const auto kindBounds = kind.getBounds();
    g.setGradientFill (juce::ColourGradient::vertical (ImageStyle::accentLight, kindBounds.getY(), ImageStyle::accentDeep, kindBounds.getBottom()));
    g.fillPath (kind);
}
