/*
 * Runs the connection check and shows its progress as a coloured report. begin() starts the check,
 * whose callbacks lead to showState(); that rebuilds the whole display from the check's present
 * state, so no update depends on an earlier one. The keys and the Close button go through close(),
 * which closes at once when nothing is running and otherwise cancels, leaving the closing to
 * onFinished.
 */
#include "ui/gui/dialogs/ConnectionCheckComponent.h"

#include "data/text/CBWXResource.h"
#include "midi/discovery/ConnectionCheckReport.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace
{
using Step = x48061_midi::ConnectionCheckStep;
using Verdict = x48061_midi::ConnectionCheckStep::Verdict;

juce::Colour verdictColour (const Step& step)
{
    // Tested before the verdict, so a step that is not done is grey whatever its verdict holds.
    if (! step.done)
        return juce::Colours::grey;

    switch (step.verdict)
    {
        case Verdict::ok:      return juce::Colour (0xff1b7a2e);
        case Verdict::warning: return juce::Colour (0xffa35c00);
        case Verdict::failed:  return juce::Colour (0xffc01818);
    }

    // Reached only by a value that no case names; without a default label the compiler can warn
    // when a verdict is added.
    return juce::Colours::black;
}

constexpr int margin = 16;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 24;
} // namespace

ConnectionCheckComponent::ConnectionCheckComponent()
{
    const auto& resource = CBWXResource::getInstance();
    setName ("ConnectionCheck");

    introLabel.setText (resource.getText ("ConnectionCheckIntro"), juce::dontSendNotification);
    introLabel.setJustificationType (juce::Justification::topLeft);
    // Keeps the label from squeezing its letters to fit a long text.
    introLabel.setMinimumHorizontalScale (1.0f);
    addAndMakeVisible (introLabel);

    reportEditor.setName ("Report");
    reportEditor.setMultiLine (true, true);
    reportEditor.setReadOnly (true);
    reportEditor.setCaretVisible (false);
    reportEditor.setScrollbarsShown (true);
    reportEditor.setPopupMenuEnabled (false);
    reportEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::white);
    reportEditor.setColour (juce::TextEditor::outlineColourId, juce::Colours::lightgrey);
    reportEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::grey);
    addAndMakeVisible (reportEditor);

    statusLabel.setName ("Status");
    addAndMakeVisible (statusLabel);
    addAndMakeVisible (progressBar);

    copyButton.setName ("CopyReportButton");
    copyButton.setButtonText (resource.getText ("ConnectionCheckCopyReport"));
    closeButton.setName ("CloseButton");
    closeButton.setButtonText (resource.getText ("CommonClose"));

    for (auto* button : { &copyButton, &closeButton })
    {
        button->setLookAndFeel (&lookAndFeel);
        // A click leaves the keyboard where it was, so that Return still closes.
        button->setMouseClickGrabsKeyboardFocus (false);
        button->addListener (this);
        addAndMakeVisible (button);
    }

    // The buttons got their look in the loop above; the report editor keeps the default one. The
    // destructor has to detach all five.
    for (auto* component : std::initializer_list<juce::Component*> { &introLabel, &statusLabel, &progressBar })
        component->setLookAndFeel (&lookAndFeel);

    // Both callbacks change components, so they have to arrive on the message thread.
    check.onChanged = [this] { showState(); };
    check.onFinished = [this]
    {
        // Shows the last results first, as close() may end the dialog. By now isFinished() has to
        // be true, or close() would only cancel again.
        showState();

        if (closeRequested)
            close();
    };

    setWantsKeyboardFocus (true);
    setSize (width, height);
    showState();
}

ConnectionCheckComponent::~ConnectionCheckComponent()
{
    // The check is declared before the widgets and is destroyed after them, so a callback during
    // destruction would reach labels that are gone.
    check.onChanged = nullptr;
    check.onFinished = nullptr;

    for (auto* component : std::initializer_list<juce::Component*> { &introLabel, &statusLabel, &progressBar, &copyButton, &closeButton })
        component->setLookAndFeel (nullptr);
}

void ConnectionCheckComponent::begin()
{
    check.start();
}

juce::String ConnectionCheckComponent::getReportText() const
{
    return x48061_midi::ConnectionCheckReport (check.getSteps()).toText();
}

void ConnectionCheckComponent::showState()
{
    // progressBar was constructed from this member, and no other code in this class passes it a
    // value.
    progress = check.getProgress();
    statusLabel.setText (check.getStatus(), juce::dontSendNotification);

    reportEditor.clear();
    const juce::Font body (15.0f);
    const auto bold = body.boldened();
    int number = 0;

    for (const auto& step : check.getSteps())
    {
        // Font and colour apply to text inserted afterwards, so each piece sets its own before it
        // is inserted.
        reportEditor.setFont (bold);
        reportEditor.setColour (juce::TextEditor::textColourId, juce::Colours::black);
        // Each step ends with a line break, so the extra one from the second step on leaves a
        // blank line between steps.
        reportEditor.insertTextAtCaret ((number == 0 ? "" : "\n") + juce::String (number + 1) + ". " + Step::getTitle (step.id) + ": ");
        ++number;
        reportEditor.setColour (juce::TextEditor::textColourId, verdictColour (step));
        reportEditor.insertTextAtCaret (step.done ? Step::getVerdictName (step.verdict) : "...");
        reportEditor.insertTextAtCaret ("\n");

        // A step still to come shows only its title and "...", without detail or advice.
        if (! step.done)
            continue;

        reportEditor.setFont (body);
        reportEditor.setColour (juce::TextEditor::textColourId, juce::Colours::black);
        reportEditor.insertTextAtCaret (step.detail + "\n");
        reportEditor.setColour (juce::TextEditor::textColourId, juce::Colour (0xff505050));
        reportEditor.insertTextAtCaret (step.advice + "\n");
    }

    reportEditor.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    // Inserting leaves the caret at the end; this brings each refreshed report back to its first
    // step.
    reportEditor.moveCaretToTop (false);
}

void ConnectionCheckComponent::resized()
{
    // The report takes what the fixed parts leave: of 620 pixels the margins take 32, the intro
    // and its gap 48 and the lower rows with their gaps 92, which leaves 448.
    auto area = getLocalBounds().reduced (margin);
    introLabel.setBounds (area.removeFromTop (40));
    area.removeFromTop (8);
    auto buttons = area.removeFromBottom (buttonHeight);
    closeButton.setBounds (buttons.removeFromRight (buttonWidth));
    buttons.removeFromRight (8);
    copyButton.setBounds (buttons.removeFromRight (buttonWidth));
    area.removeFromBottom (12);
    progressBar.setBounds (area.removeFromBottom (20));
    area.removeFromBottom (4);
    statusLabel.setBounds (area.removeFromBottom (24));
    area.removeFromBottom (8);
    reportEditor.setBounds (area);
}

bool ConnectionCheckComponent::keyPressed (const juce::KeyPress& key)
{
    // The comparison includes modifiers, so Return or Escape with Shift held does not close the
    // window.
    if (key == juce::KeyPress::returnKey || key == juce::KeyPress::escapeKey)
    {
        close();
        return true;
    }

    return false;
}

void ConnectionCheckComponent::buttonClicked (juce::Button* button)
{
    // Works during the check too; the copy then holds the steps as they stand.
    if (button == &copyButton)
        juce::SystemClipboard::copyTextToClipboard (getReportText());
    else if (button == &closeButton)
        close();
}

void ConnectionCheckComponent::close()
{
    // A running exchange is not cut short: the window goes once the check has stopped.
    if (check.isStarted() && ! check.isFinished())
    {
        // Set before cancel(), so that onFinished finds the request even if the check stops at
        // once. Return and Escape still come here while it is stopping and repeat the cancel.
        closeRequested = true;
        closeButton.setEnabled (false);
        check.cancel();
        return;
    }

    ui::ModalDialogWindow::closeDialogOf (*this, 0);
}
