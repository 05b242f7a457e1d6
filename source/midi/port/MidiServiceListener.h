#pragma once

namespace midi
{
/** Hears of ports that come and go while the service runs. Called on the
    service's own thread: return quickly and never call back into the
    service from inside a call. */
class MidiServiceListener
{
public:
    virtual ~MidiServiceListener() = default;

    /** A port was added (an interface plugged in, a program started). */
    virtual void midiPortAppeared() {}
    /** A port went away; handles open on it now report isGone(). */
    virtual void midiPortGone() {}
};
} // namespace midi
