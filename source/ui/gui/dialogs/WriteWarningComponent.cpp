/*
 * Asks for confirmation before data is overwritten and reports the choice together with the tick
 * box. The static ask creates the component on the stack and runs it through ModalDialogWindow.
 * The buttons and Return end that run with a result through closeDialogOf, and ask then reads the
 * tick from the component, which outlives its window. The layout is fixed and set once in the
 * constructor.
 */
#include "ui/gui/dialogs/WriteWarningComponent.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "data/text/CBWXResource.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace
{
juce::String text (const char* key)
{
    return CBWXResource::getInstance().getText (key);
}
} // namespace

WriteWarningComponent::WriteWarningComponent()
{
    setWantsKeyboardFocus (true);

    setUpLine (line1, "WriteWarningDialogLine1", 16);
    setUpLine (line2, "WriteWarningDialogLine2", 40);

    dontConfirmNext.setName ("DontWarning");
    dontConfirmNext.setButtonText (text ("WriteWarningDialogDontConfirmNext"));
    dontConfirmNext.setToggleState (false, juce::dontSendNotification);
    dontConfirmNext.setBounds (16, 72, 256, 24);
    addAndMakeVisible (dontConfirmNext);

    okButton.setName ("OkButton");
    okButton.setButtonText (text ("CommonOK"));
    okButton.setBounds (288, 72, 72, 24);

    cancelButton.setName ("CancelButton");
    cancelButton.setButtonText (text ("CommonCancel"));
    // The right edge, 368 + 72 = 440, lines up with that of the text lines, 16 + 424.
    cancelButton.setBounds (368, 72, 72, 24);

    for (auto* button : { &okButton, &cancelButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    // Runs once all children are in place, because getChildren sees only those already added.
    for (auto* child : getChildren())
        child->setLookAndFeel (&lookAndFeel);

    setSize (width, height);
}

WriteWarningComponent::~WriteWarningComponent()
{
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void WriteWarningComponent::setUpLine (juce::Label& label, const char* key, int top)
{
    // The application's typeface, so that Japanese text has its glyphs.
    const auto& typeface = ui::FontLibrary::getInstance().getDefaultTypefaceName();
    label.setFont (juce::Font (typeface, 15.0f, juce::Font::plain).withTypefaceStyle ("Regular"));
    label.setJustificationType (juce::Justification::centredLeft);
    label.setEditable (false, false, false);
    label.setText (text (key), juce::dontSendNotification);
    label.setBounds (16, top, 424, 16);
    addAndMakeVisible (label);
}

WriteWarningComponent::Answer WriteWarningComponent::ask()
{
    const ui::ModalDialogScope scope;

    // The default answer has both flags false, so callers see a refusal as a plain Cancel.
    if (! scope.ownsDialogState())
        return {};

    WriteWarningComponent content;
    // Escape and the title bar's close button end the run with 0, which equals cancelResult and so
    // counts as not confirmed.
    const auto confirmed = ui::ModalDialogWindow::run (text ("WriteWarningDialogTitle"), content) == okResult;
    // The tick counts only together with OK: ticking the box and then cancelling gives false for
    // both.
    return { confirmed, confirmed && content.isDontConfirmTicked() };
}

void WriteWarningComponent::buttonClicked (juce::Button* button)
{
    if (button == &okButton || button == &cancelButton)
        ui::ModalDialogWindow::closeDialogOf (*this, button == &okButton ? okResult : cancelResult);
}

bool WriteWarningComponent::keyPressed (const juce::KeyPress& key)
{
    // Return with a modifier is not taken as consent.
    if (key.isKeyCode (juce::KeyPress::returnKey) && ! key.getModifiers().isAnyModifierKeyDown())
    {
        ui::ModalDialogWindow::closeDialogOf (*this, okResult);
        return true;
    }

    // Unhandled keys travel on to the dialog window, which is how Escape gets to close it.
    return false;
}
