/*
 * Draws the tuning drop-down as bare text and an arrow over the row's own background, and sets the
 * colours of its pop-up menu. Both font methods go through columnFont, so the box and its label
 * agree.
 */
#include "ui/gui/programlist/ProgramListItemComboBoxLookAndFeel.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/window/FocusMark.h"

namespace
{
// The font is asked for on each call and not kept, so the box follows what the library gives at
// that time.
juce::Font columnFont()
{
    return ui::FontLibrary::getInstance().getFont ("ProgramListScaleSet");
}
} // namespace

ProgramListItemComboBoxLookAndFeel::ProgramListItemComboBoxLookAndFeel()
{
    setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::ComboBox::buttonColourId, juce::Colours::transparentBlack);
    setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffd3d3d3));
    setColour (juce::PopupMenu::backgroundColourId, juce::Colours::white);
    setColour (juce::PopupMenu::textColourId, juce::Colours::black);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xffd3d3d3));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::black);
}

void ProgramListItemComboBoxLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                                       juce::ComboBox& box)
{
    // At height 20, 7 pixels go from top and bottom, which leaves a downward triangle 14 wide and
    // 6 high, ending 6 pixels from the right edge.
    const auto arrowZone = juce::Rectangle<int> (width - 20, 0, 14, height).toFloat().reduced (0.0f, (float) height * 0.35f);
    juce::Path arrow;
    arrow.addTriangle (arrowZone.getTopLeft(), arrowZone.getTopRight(), arrowZone.getBottomLeft().withX (arrowZone.getCentreX()));
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.3f));
    g.fillPath (arrow);
    ui::FocusMark::paintIfFocused (g, box, { width, height });
}

juce::Font ProgramListItemComboBoxLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return columnFont();
}

juce::Font ProgramListItemComboBoxLookAndFeel::getLabelFont (juce::Label&)
{
    // The one label this look and feel draws is a box's text.
    return columnFont();
}

// The width leaves out 12 pixels on the left and 20 for the arrow: a box 160 wide with a label
// border of 5 has its label from 7 to 135, clear of the arrow at 140.
void ProgramListItemComboBoxLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The text starts where the painted cells' texts start.
    label.setBounds (12 - label.getBorderSize().getLeft(), 0, box.getWidth() - 32, box.getHeight());
    label.setFont (getComboBoxFont (box));
}
