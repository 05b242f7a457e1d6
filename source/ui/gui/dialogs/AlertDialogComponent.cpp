/*
 * Builds a message dialog whose height follows its text. The constructor fills the message box,
 * then the buttons, and calls layOut() last, because that measures the finished text. Clicks and
 * handled keys both end in closeDialogOf() with one of the button results.
 */
#include "ui/gui/dialogs/AlertDialogComponent.h"

#include "data/text/CBWXResource.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace
{
juce::String chooseText (const juce::StringArray& customTexts, int index, const char* defaultKey)
{
    // StringArray gives an empty string for an index past its end, so a missing text and an empty
    // one both take the default.
    const auto& custom = customTexts[index];
    return custom.isNotEmpty() ? custom : CBWXResource::getInstance().getText (defaultKey);
}
} // namespace

AlertDialogComponent::AlertDialogComponent (int typeToUse, const juce::String& message, const juce::StringArray& customButtonTexts)
    : type (typeToUse)
{
    setWantsKeyboardFocus (true);
    // The height is provisional; layOut() sets the final one before the constructor returns.
    setSize (width, 120);
    setUpMessageBox (message);
    setUpButtons (customButtonTexts);
    layOut();
}

AlertDialogComponent::~AlertDialogComponent()
{
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void AlertDialogComponent::setUpMessageBox (const juce::String& message)
{
    messageBox.setLookAndFeel (&lookAndFeel);
    messageBox.setMultiLine (true, true);
    messageBox.setReadOnly (true);
    messageBox.setCaretVisible (false);
    // No scrollbar is needed, as layOut() grows the box to hold the whole text.
    messageBox.setScrollbarsShown (false);
    messageBox.setPopupMenuEnabled (false);
    // Keeps the keyboard focus off the message, so that Return and Escape reach keyPressed().
    messageBox.setWantsKeyboardFocus (false);
    messageBox.setMouseClickGrabsKeyboardFocus (false);

    for (const auto colourId : { juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                                 juce::TextEditor::focusedOutlineColourId, juce::TextEditor::shadowColourId })
        messageBox.setColour (colourId, juce::Colours::transparentBlack);

    // Font and width come before the text: a TextEditor applies a new font only to text inserted
    // later, and the width decides where lines wrap and so the height that layOut() reads.
    messageBox.setFont (ui::FontLibrary::getInstance().getFont ("AlertWindowMessage"));
    messageBox.setBounds (messageLeft, messageTop, messageWidth, messageHeight);
    messageBox.setText (message, false);
    addAndMakeVisible (messageBox);
}

void AlertDialogComponent::setUpButtons (const juce::StringArray& customButtonTexts)
{
    button1.setButtonText (chooseText (customButtonTexts, 0, type == yesNoCancelType || type == yesNoType ? "CommonYes" : "CommonOK"));
    button2.setButtonText (chooseText (customButtonTexts, 1, "CommonNo"));
    button3.setButtonText (chooseText (customButtonTexts, 2, "CommonCancel"));

    // All three buttons are added hidden, whatever the type; the lines below show those that the
    // type uses.
    for (auto* button : { &button1, &button2, &button3 })
    {
        button->setLookAndFeel (&lookAndFeel);
        button->addListener (this);
        addChildComponent (button);
    }

    button1.setVisible (true);
    button2.setVisible (type == yesNoCancelType || type == yesNoType);
    button3.setVisible (type == okCancelType || type == yesNoCancelType);
}

void AlertDialogComponent::layOut()
{
    const auto textHeight = messageBox.getTextHeight();
    // Follows the measured text, not the box's minimum height: text 20 pixels high puts the
    // buttons at 16 + 20 + 25 = 61 and makes the dialog 61 + 24 + 16 = 101 high.
    const auto buttonTop = messageTop + textHeight + buttonGap;
    const auto right = messageLeft + messageWidth;

    // The box keeps its height unless the text needs more: a message that does
    // not fit is shown whole, never cut off.
    // A box grown for the text has room for its indent and border too: else
    // the last line's underscores and descenders are cut.
    const auto grownHeight = textHeight + messageBox.getTopIndent() + messageBox.getBorder().getTopAndBottom();
    messageBox.setSize (messageWidth, textHeight > messageHeight ? grownHeight : messageHeight);

    if (type == yesNoCancelType)
    {
        // Yes and No stand together at 16 and 120, apart from Cancel at 400 - 88 = 312.
        button1.setBounds (messageLeft, buttonTop, buttonWidth, buttonHeight);
        button2.setBounds (messageLeft + 104, buttonTop, buttonWidth, buttonHeight);
    }
    else if (type == okCancelType)
    {
        // 400 - 192 = 208, so the button ends at 296, 16 pixels before the one at 312.
        button1.setBounds (right - 192, buttonTop, buttonWidth, buttonHeight);
    }
    else if (type == yesNoType)
    {
        button1.setBounds (right - 192, buttonTop, buttonWidth, buttonHeight);
        button2.setBounds (right - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    }
    else
    {
        button1.setBounds (right - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    }

    // Placed for every type; where there is no Cancel it stays hidden and shares its place with
    // the rightmost visible button.
    button3.setBounds (right - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    setSize (width, buttonTop + buttonHeight + bottomMargin);
}

juce::TextButton& AlertDialogComponent::getButton (int number)
{
    // A number other than 1 or 2 gives the third button.
    return number == 1 ? button1 : (number == 2 ? button2 : button3);
}

void AlertDialogComponent::buttonClicked (juce::Button* button)
{
    const auto result = button == &button1 ? button1Result : (button == &button2 ? button2Result : button3Result);
    ui::ModalDialogWindow::closeDialogOf (*this, result);
}

bool AlertDialogComponent::keyPressed (const juce::KeyPress& key)
{
    // Return with a modifier key held is not taken as an answer.
    if (key.isKeyCode (juce::KeyPress::returnKey) && ! key.getModifiers().isAnyModifierKeyDown())
    {
        ui::ModalDialogWindow::closeDialogOf (*this, button1Result);
        return true;
    }

    // Without a Cancel button Escape is the No button.
    if (type == yesNoType && key.isKeyCode (juce::KeyPress::escapeKey) && ! key.getModifiers().isAnyModifierKeyDown())
    {
        ui::ModalDialogWindow::closeDialogOf (*this, button2Result);
        return true;
    }

    // Leaves other keys to the parents, among them Escape for the types other than yesNoType.
    return false;
}
