#pragma once

#include "ui/tuning/TuningEditModel.h"

#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The tuning template dialog (250 x 100): the 23 built-in tunings, none
    chosen at first, and "OK". Each choice replaces the tuning being edited at
    once, as an undo step of its own, so the user can listen through them
    before closing the dialog. */
class TuningTemplateComponent : public juce::Component,
                                public juce::ComboBox::Listener,
                                public juce::Button::Listener
{
public:
    static constexpr int width = 250;
    static constexpr int height = 100;

    /** Nothing while another dialog is open. */
    static void showDialog (x48061_ui::TuningEditModel& model);

    explicit TuningTemplateComponent (x48061_ui::TuningEditModel& model);
    ~TuningTemplateComponent() override;

    juce::ComboBox& getComboBox() noexcept { return comboBox; }
    juce::TextButton& getOkButton() noexcept { return okButton; }

    void comboBoxChanged (juce::ComboBox* box) override;
    void buttonClicked (juce::Button* button) override;

private:
    x48061_ui::DefaultLookAndFeel lookAndFeel;
    x48061_ui::TuningEditModel& model;
    juce::ComboBox comboBox;
    juce::TextButton okButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TuningTemplateComponent)
};
