#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The content of the message dialog: a read-only message above one, two or
    three buttons. The dialog grows with the message; Return presses the first
    button. */
class AlertDialogComponent : public juce::Component, public juce::Button::Listener
{
public:
    enum Type
    {
        okType = 0,          // OK
        okCancelType = 1,    // OK, Cancel
        yesNoCancelType = 2, // Yes, No, Cancel
        yesNoType = 3        // Yes, No; Escape answers No
    };

    // The dialog's result for each button; closing the window gives 0 as well.
    static constexpr int button1Result = 1;
    static constexpr int button2Result = 2;
    static constexpr int button3Result = 0;

    static constexpr int width = 420;
    static constexpr int messageLeft = 16;
    static constexpr int messageTop = 16;
    static constexpr int messageWidth = 384;
    static constexpr int messageHeight = 56;
    static constexpr int buttonWidth = 88;
    static constexpr int buttonHeight = 24;
    static constexpr int buttonGap = 25;
    static constexpr int bottomMargin = 16;

    /** customButtonTexts: texts of buttons 1 to 3; an empty or missing text
        takes the localised default. */
    AlertDialogComponent (int type, const juce::String& message, const juce::StringArray& customButtonTexts = {});
    ~AlertDialogComponent() override;

    const juce::TextEditor& getMessageBox() const noexcept { return messageBox; }
    /** Button 1 (OK or Yes), 2 (No) or 3 (Cancel). */
    juce::TextButton& getButton (int number);

    void buttonClicked (juce::Button*) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void setUpMessageBox (const juce::String& message);
    void setUpButtons (const juce::StringArray& customButtonTexts);
    void layOut();

    const int type;
    x48061_ui::DefaultLookAndFeel lookAndFeel;
    juce::TextEditor messageBox;
    juce::TextButton button1, button2, button3;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertDialogComponent)
};
