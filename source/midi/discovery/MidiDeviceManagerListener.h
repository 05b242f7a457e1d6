#pragma once

namespace midi
{
/** Told on the message thread about the device manager's port scan and about
    ports coming and going. */
class MidiDeviceManagerListener
{
public:
    /** Kept for interface compatibility; the manager never calls it. */
    virtual void deviceChanged() {}
    /** A scan has ended; its result is available from the manager. */
    virtual void deviceScanCompleted() {}
    /** MIDI ports appeared or went away: lists of ports shown are out of date. */
    virtual void midiPortsChanged() {}
    virtual ~MidiDeviceManagerListener() = default;
};
} // namespace midi
