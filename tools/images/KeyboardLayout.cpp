/*
 * Turns a pitch class into the rectangle or outline of its key. Black keys come from fixed
 * positions scaled to the area's width, white keys from equal sevenths of it. The two grids are
 * independent, so a white key's notches are found by asking for its neighbours' rectangles.
 */
#include "KeyboardLayout.h"

#include <array>

namespace
{
// The tuning editor's keyboard is 450 pixels wide; its black-key controls are
// centred at these x positions, and each black key is 44 pixels wide and
// covers the upper 108 of the keyboard's 186 pixels.
constexpr float referenceWidth = 450.0f;
// Indexed by pitch class. The zeros belong to white keys and are not read, since getKeyArea tests
// isBlack first.
constexpr std::array<float, 12> blackCentres { 0, 58, 0, 136, 0, 0, 250, 0, 321, 0, 392, 0 };
constexpr float blackWidth = 44.0f;
constexpr float blackDepth = 108.0f / 186.0f;

/** The index of a white key, 0 (C) to 6 (B). */
constexpr std::array<int, 12> whiteIndex { 0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6 };
} // namespace

// The initialiser of blackBottom calls snap, which reads snapToPixels, so snapToPixels must stay
// declared before blackBottom.
KeyboardLayout::KeyboardLayout (juce::Rectangle<float> areaToUse, int highestPitchClass, bool snapEdges)
    : area (areaToUse),
      keysUpTo (highestPitchClass),
      snapToPixels (snapEdges),
      blackBottom (snap (areaToUse.getY() + areaToUse.getHeight() * blackDepth))
{
}

// The remainder admits whole note numbers, such as 61, which gives 1, but not negative ones. The
// geometry methods index directly and need 0 to 11.
bool KeyboardLayout::isBlack (int pitchClass) noexcept
{
    return whiteIndex[(size_t) (pitchClass % 12)] < 0;
}

juce::Rectangle<float> KeyboardLayout::getKeyArea (int pitchClass) const
{
    const auto scale = area.getWidth() / referenceWidth;

    if (isBlack (pitchClass))
    {
        const auto centre = area.getX() + blackCentres[(size_t) pitchClass] * scale;
        const auto left = snap (centre - blackWidth * scale * 0.5f);
        const auto right = snap (centre + blackWidth * scale * 0.5f);
        return { left, area.getY(), right - left, blackBottom - area.getY() };
    }

    const auto whiteWidth = area.getWidth() / 7.0f;
    const auto index = (float) whiteIndex[(size_t) pitchClass];
    const auto left = snap (area.getX() + index * whiteWidth);
    // The right edge is computed like the next key's left edge, so both round alike. Snapped in an
    // area 100 wide, C spans 0 to 14 and D 14 to 29.
    const auto right = snap (area.getX() + (index + 1.0f) * whiteWidth);
    return { left, area.getY(), right - left, area.getHeight() };
}

juce::Path KeyboardLayout::getVisibleShape (int pitchClass, float corner) const
{
    const auto key = getKeyArea (pitchClass);
    juce::Path shape;

    if (isBlack (pitchClass))
    {
        shape.addRoundedRectangle (key.getX(), key.getY(), key.getWidth(), key.getHeight(),
                                   corner, corner, false, false, true, true);
        return shape;
    }

    const auto hasBlackNeighbour = [this] (int neighbour)
    {
        // The range test guards the table lookup: C asks for -1 and B for 12. An absent black key
        // cuts no notch.
        return neighbour >= 0 && neighbour < 12 && isBlack (neighbour) && isPresent (neighbour);
    };

    const auto left = hasBlackNeighbour (pitchClass - 1) ? getKeyArea (pitchClass - 1).getRight() : key.getX();
    const auto right = hasBlackNeighbour (pitchClass + 1) ? getKeyArea (pitchClass + 1).getX() : key.getRight();

    shape.startNewSubPath (left, key.getY());
    shape.lineTo (right, key.getY());

    // At 450 by 186, C ends at about 64.3 and C sharp starts at 36, so the edge steps out from 36
    // at y = 108.
    if (right < key.getRight())
    {
        shape.lineTo (right, blackBottom);
        shape.lineTo (key.getRight(), blackBottom);
    }

    shape.lineTo (key.getRight(), key.getBottom() - corner);
    shape.quadraticTo (key.getRight(), key.getBottom(), key.getRight() - corner, key.getBottom());
    shape.lineTo (key.getX() + corner, key.getBottom());
    shape.quadraticTo (key.getX(), key.getBottom(), key.getX(), key.getBottom() - corner);

    if (left > key.getX())
    {
        shape.lineTo (key.getX(), blackBottom);
        shape.lineTo (left, blackBottom);
    }

    shape.closeSubPath();
    return shape;
}
