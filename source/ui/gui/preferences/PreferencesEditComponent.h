#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The content of the preferences dialog: the MIDI ports (automatic or named),
    automatic receive, the write warning and the list size. It shows the
    preferences as they are when it is made; OK writes the controls back to
    the preferences (in memory) and ends the dialog with 1, Cancel puts the
    list height back and ends it with 0. Return presses OK. */
class PreferencesEditComponent : public juce::Component,
                                 private juce::Button::Listener,
                                 private juce::Slider::Listener
{
public:
    static constexpr int width = 540;
    static constexpr int height = 315;

    /** The list row heights the slider chooses from. */
    static constexpr std::array<int, 5> rowHeights { 20, 25, 30, 35, 40 };

    static constexpr int okResult = 1;
    static constexpr int cancelResult = 0;

    /** The names of the MIDI input and output ports in port order; a port
        whose name could not be read has an empty name and is not offered. */
    PreferencesEditComponent (const juce::StringArray& inputPortNames, const juce::StringArray& outputPortNames);
    ~PreferencesEditComponent() override;

    /** Offers these ports instead (ports came or went while the dialog is
        open); each box keeps the name chosen in it, as long as that port is
        still there. */
    void setPortNames (const juce::StringArray& inputPortNames, const juce::StringArray& outputPortNames);

    /** The slider position of a list row height: the first table entry that
        is not below it, the last when all are. */
    static int getSliderPositionFor (int rowHeight);

    juce::ToggleButton& getManualPortsToggle() noexcept { return manualPorts; }
    juce::ToggleButton& getAutoReceiveToggle() noexcept { return autoReceive; }
    juce::ToggleButton& getWriteWarningToggle() noexcept { return writeWarning; }
    juce::ComboBox& getInputPortBox() noexcept { return inputPortBox; }
    juce::ComboBox& getOutputPortBox() noexcept { return outputPortBox; }
    juce::Slider& getListSizeSlider() noexcept { return listSizeSlider; }
    juce::Label& getListSizeValueLabel() noexcept { return listSizeValue; }
    juce::TextButton& getOkButton() noexcept { return okButton; }
    juce::TextButton& getCancelButton() noexcept { return cancelButton; }

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

    void setUpControls();
    void showPreferences();
    void updatePortBoxesEnablement();
    void updateListSizeValue();
    void confirm();
    void cancel();

    static void fillPortBox (juce::ComboBox& box, const juce::StringArray& names, const juce::String& selectedName);
    static juce::String getSelectedName (const juce::ComboBox& box, const juce::StringArray& names);

    juce::StringArray inputNames, outputNames;
    const int rowHeightAtOpening;

    x48061_ui::DefaultLookAndFeel lookAndFeel;
    juce::GroupComponent portGroup, otherGroup;
    juce::ToggleButton manualPorts, autoReceive, writeWarning;
    juce::Label inputLabel, outputLabel, listSizeLabel, listSizeValue;
    juce::ComboBox inputPortBox, outputPortBox;
    juce::Slider listSizeSlider;
    juce::TextButton okButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferencesEditComponent)
};
