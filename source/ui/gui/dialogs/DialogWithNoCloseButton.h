#pragma once

#include "midi/engine/MidiCommunicationProcess.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace midi
{
class MidiCommunicationDialog;

/** The window of a synthesizer command: the process title in a title bar
    without buttons, a white background and the communication dialog as its
    content, which it fits. */
class DialogWithNoCloseButton : public juce::DocumentWindow
{
public:
    DialogWithNoCloseButton (const juce::String& title, std::unique_ptr<MidiCommunicationDialog> content);

    /** Runs the process modally in a window of its own: 0 when it succeeded,
        1 otherwise (failure, cancel, ports not opened, or another dialog
        already open, in which case nothing is shown). */
    static int showCommunication (const juce::String& title, MidiCommunicationProcess& process);

    /** Asks the process of the open communication window to stop, as its
        Cancel button does where it is offered (a process without Cancel is
        waited for); true while that process has not ended yet, false when no
        process runs. */
    static bool stopRunningCommunication();

    /** The window manager's close request presses Cancel where it is offered. */
    void closeButtonPressed() override;

    /** Keys that reach the window go to the dialog (Escape, Return). */
    bool keyPressed (const juce::KeyPress&) override;

private:
    static MidiCommunicationDialog*& openDialog() noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogWithNoCloseButton)
};
} // namespace midi
