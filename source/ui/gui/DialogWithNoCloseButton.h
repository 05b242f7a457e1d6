#pragma once

#include "midi/MidiCommunicationProcess.h"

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

    /** The window manager's close request presses Cancel where it is offered. */
    void closeButtonPressed() override;

    /** Keys that reach the window go to the dialog (Escape, Return). */
    bool keyPressed (const juce::KeyPress&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogWithNoCloseButton)
};
} // namespace midi
