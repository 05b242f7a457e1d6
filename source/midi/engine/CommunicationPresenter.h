#pragma once

#include "midi/engine/MidiCommunicationProcess.h"

namespace x48061_midi
{
/** The face of the synthesizer commands: the windows of the desktop
    application, or text on a terminal. Every call comes on the message thread. */
class CommunicationPresenter
{
public:
    virtual ~CommunicationPresenter() = default;

    /** Runs the process modally under the given title (open the ports, start
        the communication thread, show progress, honour cancel, wait until it
        has ended) and returns 0 when it succeeded, 1 otherwise. */
    virtual int runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process) = 0;

    struct WriteConfirmation
    {
        bool confirmed = false;
        /** The user asked not to be asked again; only looked at when confirmed. */
        bool dontConfirmNext = false;
    };

    /** Asks whether data on the synthesizer may be overwritten. Only called
        while the warning is switched on. Refuses when it cannot ask. */
    virtual WriteConfirmation confirmWrite() = 0;

    /** Warns that the maker's USB-MIDI driver is not in use; true to go on. */
    virtual bool confirmDriverWarning() = 0;
};
} // namespace x48061_midi
