#pragma once

#include "data/library/PresetInformation.h"
#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace ui
{
/** The form of a preset pack's information that "Make Preset File" asks for:
    five texts (DataID, name, author, date, copyright) and two numbers (version
    1 to 1000, number of programs 1 to 100). OK collects the fields and ends
    the surrounding modal dialog with okResult; Cancel ends it with
    cancelResult and collects nothing. Return in a text field presses OK. */
class PresetInformationEditComponent : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int okResult = 0;
    static constexpr int cancelResult = 1;

    static constexpr int width = 480;
    static constexpr int height = 380;

    enum TextField
    {
        dataIdField = 0,
        nameField,
        authorField,
        dateField,
        copyrightField,
        numTextFields
    };

    PresetInformationEditComponent();
    ~PresetInformationEditComponent() override;

    /** The information as OK collected it; Prefix stays empty. */
    const x48061_data::PresetInformation& getInformation() const noexcept { return information; }
    /** Whether OK has collected the fields. */
    bool hasCollected() const noexcept { return collected; }

    juce::TextEditor& getTextEditor (TextField field) { return textEditors[(size_t) field]; }
    juce::Slider& getVersionSlider() noexcept { return versionSlider; }
    juce::Slider& getProgramCountSlider() noexcept { return programCountSlider; }
    juce::TextButton& getOkButton() noexcept { return okButton; }
    juce::TextButton& getCancelButton() noexcept { return cancelButton; }

    void buttonClicked (juce::Button*) override;
    void focusGained (FocusChangeType) override;

private:
    void addLabel (juce::Label& label, const juce::String& text, int y, int labelWidth);
    void addSlider (juce::Slider& slider, double maximum, int y);
    static void commitTypedValue (juce::Slider& slider);
    void collect();
    void pressOk();

    x48061_ui::DefaultLookAndFeel lookAndFeel;
    std::array<juce::Label, numTextFields> textLabels;
    std::array<juce::TextEditor, numTextFields> textEditors;
    juce::Label versionLabel, programCountLabel;
    juce::Slider versionSlider, programCountSlider;
    juce::TextButton okButton { "OK" }, cancelButton { "Cancel" };

    x48061_data::PresetInformation information;
    bool collected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetInformationEditComponent)
};
} // namespace ui
