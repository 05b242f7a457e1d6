#pragma once

#include "midi/port/MidiService.h"

#include <memory>

namespace midi
{
/** The process-wide choice of the MIDI service. Everything that enumerates or
    opens ports (the port layer, the port scan) asks here, so their port indices
    agree. Unless something else was chosen, the active service is the real one
    of the operating system; the application and the command-line tool install
    the virtual service here at start-up when asked to run against the virtual
    synthesizer. Handles opened before a change keep their own service alive. */
class MidiServiceRegistry
{
public:
    static std::shared_ptr<MidiService> getActiveService();

    /** A null service puts the real service back. */
    static void setActiveService (std::shared_ptr<MidiService> service);
};
} // namespace midi
