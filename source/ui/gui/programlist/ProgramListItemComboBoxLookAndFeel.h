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
};
