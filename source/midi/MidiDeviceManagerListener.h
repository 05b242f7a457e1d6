#pragma once

namespace midi
{
/** Told on the message thread about the device manager's port scan. */
class MidiDeviceManagerListener
{
public:
    /** Kept for interface compatibility; the manager never calls it. */
    virtual void deviceChanged() {}
    /** A scan has ended; its result is available from the manager. */
    virtual void deviceScanCompleted() {}
    virtual ~MidiDeviceManagerListener() = default;
};
} // namespace midi
