/*
 * Draws two stored lines of text in white, one above the other; setText pads them once, so paint
 * uses them as they are.
 */
#include "ui/gui/window/ProgramNameDisplayComponent.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "ui/programlist/ProgramDisplayText.h"

namespace
{
// Two strips of 18 pixels fill 36 of the 40 pixel height.
const juce::Rectangle<int> line1Area { 0, 0, 192, 18 };
const juce::Rectangle<int> line2Area { 0, 18, 192, 18 };
} // namespace

ProgramNameDisplayComponent::ProgramNameDisplayComponent()
{
    setSize (200, 40);
    // Mouse clicks pass through to the component behind.
    setInterceptsMouseClicks (false, false);
}

void ProgramNameDisplayComponent::setText (const juce::String& newLine1, const juce::String& newLine2)
{
    line1 = x48061_ui::ProgramDisplayText::pad (newLine1);
    line2 = x48061_ui::ProgramDisplayText::pad (newLine2);
    repaint();
}

void ProgramNameDisplayComponent::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    g.setFont (ui::FontLibrary::getInstance().getFont ("HeaderProgDisplay"));
    // A long name is narrowed a little rather than cut.
    g.drawFittedText (line1, line1Area, juce::Justification::centred, 1, 0.75f);
    // One line at most, squeezed to no less than three quarters of its width.
    g.drawFittedText (line2, line2Area, juce::Justification::centred, 1, 0.75f);
}
