/*
 * Strokes a rounded ring in one fixed colour, leaving the graphics context set to that colour.
 */
#include "ui/gui/window/FocusMark.h"

namespace ui
{
void FocusMark::paintIfFocused (juce::Graphics& g, const juce::Component& component, juce::Rectangle<int> area)
{
    if (component.hasKeyboardFocus (true))
        paint (g, area);
}

void FocusMark::paint (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (juce::Colour (colour));
    // The 2-pixel line is centred on its path, so an inset of 1 puts its outer edge on the area's
    // edge and nothing is clipped.
    g.drawRoundedRectangle (area.toFloat().reduced (1.0f), 3.0f, 2.0f);
}
} // namespace ui
