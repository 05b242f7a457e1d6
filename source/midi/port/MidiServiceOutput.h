#pragma once

#include <cstdint>
#include <span>

namespace midi
{
/** An open MIDI output port. send() hands one complete message (a short
    message or a System Exclusive message) to the service; it may be called from
    any thread. Deleting it closes the port. */
class MidiServiceOutput
{
public:
    virtual ~MidiServiceOutput() = default;
    virtual bool send (std::span<const uint8_t> message) = 0;
    /** The port has gone away (unplugged); every send fails from now on. */
    virtual bool isGone() const { return false; }
};
} // namespace midi
