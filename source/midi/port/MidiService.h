#pragma once

#include "midi/port/MidiByteConsumer.h"
#include "midi/port/MidiPortInfo.h"
#include "midi/port/MidiServiceInput.h"
#include "midi/port/MidiServiceListener.h"
#include "midi/port/MidiServiceOutput.h"

#include <memory>
#include <vector>

namespace midi
{
/** The platform's MIDI service as the port layer and the port scan see it:
    ordered lists of input and output ports (a port's index is its position in
    the list, the same for every user of the service), opening an input with
    delivery of raw bytes to one consumer per opened handle, opening an output.
    A port may be opened by several handles at once. */
class MidiService
{
public:
    virtual ~MidiService() = default;

    /** Whether the service tells the manufacturer and product identifiers of
        its ports' drivers at all. Where it cannot (ALSA), nobody can tell the
        maker's own driver from another one. */
    virtual bool reportsDriverIdentifiers() const = 0;

    virtual std::vector<MidiPortInfo> getInputPorts() = 0;
    virtual std::vector<MidiPortInfo> getOutputPorts() = 0;

    /** Null when the port does not exist or cannot be opened. The consumer must
        outlive the returned handle. */
    virtual std::unique_ptr<MidiServiceInput> openInput (int index, MidiByteConsumer& consumer) = 0;
    virtual std::unique_ptr<MidiServiceOutput> openOutput (int index) = 0;

    /** Listeners hear of ports appearing and going while they are registered;
        removing one waits for a call in progress. A service whose ports never
        change on their own keeps no listeners. */
    virtual void addListener (MidiServiceListener*) {}
    virtual void removeListener (MidiServiceListener*) {}
};
} // namespace midi
