#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

/** The microtuning drop-down of the program list: transparent box with a
    light grey arrow, ringed while it has the keyboard focus; a white pop-up
    with black text. */
class ProgramListItemComboBoxLookAndFeel : public x48061_ui::DefaultLookAndFeel
{
public:
    ProgramListItemComboBoxLookAndFeel();

    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
    /** The box's text label paints in the column's font as it is now, also
        when a new list size leaves the box as large as it was. */
    juce::Font getLabelFont (juce::Label& label) override;
};
