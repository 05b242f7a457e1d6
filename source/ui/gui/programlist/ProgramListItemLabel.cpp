#include "ui/gui/programlist/ProgramListItemLabel.h"

#include "ui/gui/programlist/ProgramListColours.h"

ProgramListItemLabel::ProgramListItemLabel()
{
    setEditable (false, true, true);
    setColour (textColourId, juce::Colour (0xff808080));
    setColour (backgroundColourId, juce::Colours::transparentBlack);
    setColour (outlineColourId, juce::Colours::transparentBlack);
    setColour (textWhenEditingColourId, juce::Colours::black);
    setColour (backgroundWhenEditingColourId, juce::Colours::white);
    setColour (outlineWhenEditingColourId, juce::Colour (0xff730303));
    // Twelve wide characters are narrowed a little rather than cut short.
    setMinimumHorizontalScale (0.7f);
}

void ProgramListItemLabel::setSelected (bool isSelected)
{
    setColour (textColourId, ProgramListColours::textFor (isSelected));
}
