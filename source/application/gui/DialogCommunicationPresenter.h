#pragma once

#include "midi/engine/CommunicationPresenter.h"

namespace x48061_application
{
/** Shows the synthesizer commands in the application's windows: the
    communication window while a process runs, the write warning, and the
    driver warning in the application's message dialog. */
class DialogCommunicationPresenter : public x48061_midi::CommunicationPresenter
{
public:
    int runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process) override;
    WriteConfirmation confirmWrite() override;
    bool confirmDriverWarning() override;
};
} // namespace x48061_application
