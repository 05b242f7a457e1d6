#pragma once

#include "midi/port/MidiService.h"

#include <memory>

namespace midi
{
/** The process-wide choice of the MIDI service. Everything that enumerates or
    opens ports (the port layer, the port scan) asks here, so their port indices
    agree. Unless something else was chosen, the active service is the real one
    of the operating system (on Linux the ALSA sequencer, elsewhere the
    service of JUCE); the application and the command-line tool install
    the virtual service here at start-up when asked to run against the virtual
    synthesizer. Handles opened before a change keep their own service alive. */
class MidiServiceRegistry
{
public:
    static std::shared_ptr<MidiService> getActiveService();

    /** A null service puts the real service back. */
    static void setActiveService (std::shared_ptr<MidiService> service);

    /** Listeners hear of ports coming and going on whichever service is
        active, on that service's thread; removing one waits for a call in
        progress. */
    static void addListener (MidiServiceListener* listener);
    static void removeListener (MidiServiceListener* listener);

    /** The name under which the real service shows itself to other programs
        (on Linux the ALSA sequencer client's name); it takes effect when the
        real service is made, so set it before the first use. */
    static void setClientName (const juce::String& name);
    static juce::String getClientName();

    static constexpr const char* applicationClientName = "tessarine Patchbook";
    static constexpr const char* commandLineClientName = "patchbook";
};
} // namespace midi
