#pragma once

#include "midi/CommunicationPresenter.h"

namespace x48061_application
{
/** Shows the synthesizer commands: a modal progress window (a plain JUCE
    alert window) with the process's title, status and a Cancel button while
    the communication thread runs, an alert when the command failed, the write
    question in an alert window, and the driver warning in the application's
    message dialog. */
class AlertCommunicationPresenter : public x48061_midi::CommunicationPresenter
{
public:
    int runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process) override;
    WriteConfirmation confirmWrite() override;
    bool confirmDriverWarning() override;
};
} // namespace x48061_application
