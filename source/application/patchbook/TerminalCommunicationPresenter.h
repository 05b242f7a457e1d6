#pragma once

#include "midi/engine/HeadlessCommunicationPresenter.h"

namespace x48061_application
{
/** Shows synthesizer commands on the terminal: a progress bar on standard
    error while a process runs (only when standard error is a terminal), the
    write warning's question when the user can answer it, and the outcome of
    the last command for the exit status. */
class TerminalCommunicationPresenter : public x48061_midi::HeadlessCommunicationPresenter
{
public:
    /** assumeYes: write without asking (--yes). Without a terminal to ask on,
        the write goes ahead as well: scripts run unattended. */
    explicit TerminalCommunicationPresenter (bool assumeYes);

    struct Outcome
    {
        bool ran = false;
        bool succeeded = false;
        bool writeDeclined = false;
        /** The process's result code; -1 when it never ran (ports not opened). */
        int resultCode = -1;
        State finalState;
    };

    const Outcome& getOutcome() const noexcept { return outcome; }

    int runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process) override;
    WriteConfirmation confirmWrite() override;
    bool confirmDriverWarning() override;

private:
    bool assumeYes;
    Outcome outcome;
};
} // namespace x48061_application
