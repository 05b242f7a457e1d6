#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The question before a command overwrites data on the synthesizer: two
    lines, a tick box "Do not confirm this next time.", OK and Cancel. Return
    presses OK; Escape and the window's close button cancel. */
class WriteWarningComponent : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 455;
    static constexpr int height = 110;

    static constexpr int okResult = 1;
    static constexpr int cancelResult = 0;

    WriteWarningComponent();
    ~WriteWarningComponent() override;

    struct Answer
    {
        bool confirmed = false;
        bool dontConfirmNext = false;
    };

    /** Asks in a modal window; refuses at once (nothing shown) while another
        dialog is open. */
    static Answer ask();

    bool isDontConfirmTicked() const noexcept { return dontConfirmNext.getToggleState(); }
    juce::ToggleButton& getDontConfirmBox() noexcept { return dontConfirmNext; }
    juce::TextButton& getOkButton() noexcept { return okButton; }
    juce::TextButton& getCancelButton() noexcept { return cancelButton; }

    void buttonClicked (juce::Button*) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void setUpLine (juce::Label& label, const char* key, int top);

    x48061_ui::DefaultLookAndFeel lookAndFeel;
    juce::Label line1 { "new label" };
    juce::Label line2 { "new label" };
    juce::ToggleButton dontConfirmNext;
    juce::TextButton okButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteWarningComponent)
};
