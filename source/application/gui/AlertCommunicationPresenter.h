#pragma once

#include "midi/CommunicationPresenter.h"

namespace x48061_application
{
/** Shows the synthesizer commands in plain JUCE alert windows: a modal
    progress window with the process's title, status and a Cancel button while
    the communication thread runs, an alert when the command failed, and the
    write and driver questions as alert boxes with the localised texts. */
class AlertCommunicationPresenter : public x48061_midi::CommunicationPresenter
{
public:
    int runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process) override;
    WriteConfirmation confirmWrite() override;
    bool confirmDriverWarning() override;
};
} // namespace x48061_application
