#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The program tuning dialog (206 x 100): the 35 microtunings a program can
    play with ("Equal Temp" ... "LM003", "UserScale1" ... "UserOctave6"), "OK"
    and "Cancel". It starts on the tuning of the first selected program. */
class ProgramTuningEditComponent : public juce::Component,
                                   public juce::Button::Listener
{
public:
    static constexpr int width = 206;
    static constexpr int height = 100;

    /** Works on the first selected program: nothing without a selection or
        while another dialog is open; "OK" stores the chosen tuning as one
        undo step. */
    static void showDialog();

    explicit ProgramTuningEditComponent (int listPosition);
    ~ProgramTuningEditComponent() override;

    /** The chosen list position 0 to 34. */
    int getListPosition() const { return comboBox.getSelectedId() - 1; }

    juce::ComboBox& getComboBox() noexcept { return comboBox; }
    juce::TextButton& getOkButton() noexcept { return okButton; }
    juce::TextButton& getCancelButton() noexcept { return cancelButton; }

    void buttonClicked (juce::Button* button) override;

private:
    x48061_ui::DefaultLookAndFeel lookAndFeel;
    juce::ComboBox comboBox;
    juce::TextButton okButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramTuningEditComponent)
};
