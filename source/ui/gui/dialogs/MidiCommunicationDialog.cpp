/*
 * Shows one MIDI process from start to result. The session's callbacks drive it: each state change
 * copies progress and messages from the process into the controls, and the end either closes the
 * window or swaps Cancel for OK. The host window must already be modal when begin is called, since
 * closing works by ending that modal state. Keys and buttons meet in buttonClicked, which cancels
 * the session or closes the window.
 */
#include "ui/gui/dialogs/MidiCommunicationDialog.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "data/text/CBWXResource.h"

namespace midi
{
namespace
{
juce::String text (const char* key)
{
    return CBWXResource::getInstance().getText (key);
}
} // namespace

// The process is kept by reference and must outlive the dialog.
MidiCommunicationDialog::MidiCommunicationDialog (MidiCommunicationProcess& processToShow)
    : process (processToShow), session (processToShow)
{
    setName ("MidiCommunicationDialog");
    setWantsKeyboardFocus (true);

    const auto& fonts = ui::FontLibrary::getInstance();

    statusLabel.setFont (fonts.getFont ("MidiCommunicationDialogStatus"));
    statusLabel.setJustificationType (juce::Justification::centred);
    statusLabel.setEditable (false, false, false);
    statusLabel.setText (process.getStatusMessage(), juce::dontSendNotification);
    addAndMakeVisible (statusLabel);

    detailEditor.setMultiLine (true, true);
    detailEditor.setReadOnly (true);
    detailEditor.setCaretVisible (false);
    detailEditor.setWantsKeyboardFocus (false);
    detailEditor.setMouseClickGrabsKeyboardFocus (false);
    detailEditor.setFont (fonts.getFont ("MidiCommunicationDialogDetail"));
    addChildComponent (detailEditor);

    recordLabel.setFont (fonts.getFont ("MidiCommunicationDialogDetail"));
    recordLabel.setJustificationType (juce::Justification::centredTop);
    recordLabel.setEditable (false, false, false);
    // Stops the label from squeezing long sentences horizontally to make them fit.
    recordLabel.setMinimumHorizontalScale (1.0f);
    addChildComponent (recordLabel);

    progressBar.setName ("ProgressBar");
    addAndMakeVisible (progressBar);

    cancelButton.setButtonText (text ("CommonCancel"));
    closeButton.setButtonText (text ("CommonCancel"));

    for (auto* button : { &cancelButton, &closeButton })
    {
        button->addListener (this);
        button->setWantsKeyboardFocus (false);
        addChildComponent (button);
    }

    // Decided once, here. The other button stays hidden until offerOk, so a process without Cancel
    // shows no button while it runs.
    cancelButton.setVisible (process.isCancelable());

    // Has to come after the last child is added, since getChildren lists only those present; the
    // destructor clears the same set.
    for (auto* child : getChildren())
        child->setLookAndFeel (&lookAndFeel);

    session.onStateChanged = [this] { showProcessState(); };
    session.onFinished = [this] { showOutcome(); };

    setSize (width, heightWithoutDetail);
}

MidiCommunicationDialog::~MidiCommunicationDialog()
{
    // The session (a member) then stops a thread that still runs and waits for it.
    session.onStateChanged = nullptr;
    // Members are destroyed in reverse order, so the labels and buttons go before the session. A
    // callback arriving while the session ends would otherwise touch controls that no longer
    // exist.
    session.onFinished = nullptr;

    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void MidiCommunicationDialog::begin()
{
    session.start();
}

int MidiCommunicationDialog::getNumRecordLines() const noexcept
{
    // A hidden label counts as 0 whatever its text, so visibility has to be set before anything
    // measures the layout.
    return recordLabel.isVisible() ? juce::StringArray::fromLines (recordLabel.getText()).size() : 0;
}

void MidiCommunicationDialog::resized()
{
    const auto recordLines = getNumRecordLines();
    const auto shift = getRecordShift (recordLines);
    // With a detail and two record lines the shift is 2 * 20 + 6 = 46: the bar moves from 114 to
    // 160 and the buttons to 200, inside a window of 193 + 46 = 239.
    const auto progressTop = (detailEditor.isVisible() ? progressTopWithDetail : progressTopWithoutDetail) + shift;

    statusLabel.setBounds (left, 24, innerWidth, 40);
    recordLabel.setBounds (left, recordTop, innerWidth, recordLines * recordLineHeight);
    detailEditor.setBounds (left, 52 + shift, innerWidth, 45);
    progressBar.setBounds (left, progressTop, innerWidth, 24);
    closeButton.setBounds (buttonLeft, progressTop + 40, buttonWidth, buttonHeight);
    cancelButton.setBounds (buttonLeft, progressTop + 40, buttonWidth, buttonHeight);
}

void MidiCommunicationDialog::showProcessState()
{
    // Writing the variable is enough: the bar holds a reference to it and picks up the new value
    // by itself.
    progress = process.getProgress();
    statusLabel.setText (process.getStatusMessage(), juce::dontSendNotification);

    const auto detail = process.getDetailMessage();
    detailEditor.setText (detail, false);
    detailEditor.setVisible (detail.isNotEmpty());

    const auto record = process.getRecordMessage();
    recordLabel.setText (record, juce::dontSendNotification);
    recordLabel.setVisible (record.isNotEmpty());
    fitHeight();
}

void MidiCommunicationDialog::showOutcome()
{
    // Tested first because the explanation then comes from the session, not from the process's
    // messages.
    if (session.hasPortFailure())
    {
        showPortFailure();
        return;
    }

    if (session.isSucceeded())
    {
        closeWindow (succeededResult);
        return;
    }

    // The process's own messages say what went wrong; they stay until OK.
    showProcessState();
    offerOk();
}

void MidiCommunicationDialog::showPortFailure()
{
    statusLabel.setText (session.getPortFailureMessage(), juce::dontSendNotification);
    detailEditor.clear();
    detailEditor.setVisible (false);
    // Clearing and hiding both extra texts brings the window back to its smallest height, 150.
    recordLabel.setText ({}, juce::dontSendNotification);
    recordLabel.setVisible (false);
    offerOk();
}

void MidiCommunicationDialog::offerOk()
{
    // Both buttons occupy the same rectangle, so Cancel must go before OK appears.
    cancelButton.setVisible (false);
    closeButton.setButtonText (text ("CommonOK"));
    closeButton.setVisible (true);
    fitHeight();
    resized();
}

void MidiCommunicationDialog::fitHeight()
{
    const auto height = (detailEditor.isVisible() ? heightWithDetail : heightWithoutDetail) + getRecordShift (getNumRecordLines());

    // setSize lays the children out only when the size really changes; at an unchanged height
    // resized has to be called directly.
    if (getHeight() != height)
        setSize (width, height);
    else
        resized();
}

void MidiCommunicationDialog::buttonClicked (juce::Button* button)
{
    if (button == &closeButton)
    {
        closeWindow (session.isSucceeded() ? succeededResult : failedResult);
        return;
    }

    if (button == &cancelButton)
    {
        // The process stops at its next check and reports "Canceled.", after
        // which the end of its thread offers OK.
        cancelButton.setEnabled (false);
        session.cancel();
    }
}

bool MidiCommunicationDialog::keyPressed (const juce::KeyPress& key)
{
    // Combinations with a modifier are left unhandled, unlike plain keys, which all end here.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;

    const auto escape = key.isKeyCode (juce::KeyPress::escapeKey);
    const auto returnKey = key.isKeyCode (juce::KeyPress::returnKey);

    // Once cancelling has begun the button is disabled, so a second Escape falls through to the
    // end and is swallowed.
    if (escape && cancelButton.isVisible() && cancelButton.isEnabled())
    {
        cancelButton.triggerClick();
        return true;
    }

    // After a failure OK is the only button: Return and Escape both press it.
    if ((escape || returnKey) && closeButton.isVisible())
    {
        closeButton.triggerClick();
        return true;
    }

    // Everything else is swallowed: no key reaches the main window's commands
    // while the communication runs.
    return true;
}

void MidiCommunicationDialog::closeWindow (int result)
{
    // Passing false accepts the window even when another modal component lies above it. Outside a
    // modal window the call does nothing.
    if (auto* window = findParentComponentOfClass<juce::DocumentWindow>(); window != nullptr && window->isCurrentlyModal (false))
        window->exitModalState (result);
}
} // namespace midi
