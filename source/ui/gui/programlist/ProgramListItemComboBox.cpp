/*
 * Runs a list row's tuning drop-down with a shared look and feel, its own opening keys and a fixed
 * order of choices. setSelected changes the text colour, and colourChanged carries it to the inner
 * label.
 */
#include "ui/gui/programlist/ProgramListItemComboBox.h"

#include "data/records/ParameterValueNames.h"
#include "ui/gui/programlist/ProgramListColours.h"

ProgramListItemComboBox::ProgramListItemComboBox()
{
    setLookAndFeel (&lookAndFeel.getObject());
}

ProgramListItemComboBox::~ProgramListItemComboBox()
{
    // The shared look and feel is a member and dies before the ComboBox base, so the base has to
    // let go of it here.
    setLookAndFeel (nullptr);
}

void ProgramListItemComboBox::setSelected (bool isSelected)
{
    setColour (textColourId, ProgramListColours::textFor (isSelected));
}

void ProgramListItemComboBox::colourChanged()
{
    const auto text = findColour (textColourId);

    for (auto* child : getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*> (child))
        {
            label->setColour (juce::Label::textColourId, text);
            label->setColour (juce::TextEditor::textColourId, text);
        }
    }

    repaint();
}

bool ProgramListItemComboBox::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::altModifier, 0)
        || key == juce::KeyPress (juce::KeyPress::spaceKey))
    {
        if (! isPopupActive())
            showPopup();

        return true;
    }

    return juce::ComboBox::keyPressed (key);
}

void ProgramListItemComboBox::fillTuningItems()
{
    clear (juce::dontSendNotification);

    // Ids start at 1 because 0 stands for no choice in a combo box; after 23 factory names the
    // user scales take 24 to 29 and the octaves 30 to 35.
    int id = 1;

    for (const auto& name : x48061_data::ParameterValueNames::getFactoryTuningNames())
        addItem (name, id++);

    for (int scale = 1; scale <= 6; ++scale)
        addItem ("User Scale " + juce::String (scale), id++);

    for (int octave = 1; octave <= 6; ++octave)
        addItem ("User Octave " + juce::String (octave), id++);
}
