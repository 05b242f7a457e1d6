#pragma once

namespace midi
{
/** An open MIDI input port. Bytes reach its consumer only between start() and
    stop(); after stop() has returned no further bytes are delivered. Deleting it
    closes the port. */
class MidiServiceInput
{
public:
    virtual ~MidiServiceInput() = default;
    virtual bool start() = 0;
    virtual bool stop() = 0;
    /** The port has gone away (unplugged); nothing will arrive any more. */
    virtual bool isGone() const { return false; }
};
} // namespace midi
