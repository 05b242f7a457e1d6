#pragma once

#include "application/ApplicationStartupProcess.h"
#include "midi/discovery/MidiDeviceManagerListener.h"

namespace x48061_application
{
/** Opens the ports that every port scan of the MIDI device manager found, so
    that live transmission and played notes work before any command has run,
    and hands the end of the scan to the start-up process, which completes
    start-up after the first one. Registers with the device manager while it
    lives. */
class StartupScanListener : private midi::MidiDeviceManagerListener
{
public:
    explicit StartupScanListener (ApplicationStartupProcess& startupToComplete);
    ~StartupScanListener() override;

private:
    void deviceScanCompleted() override;

    ApplicationStartupProcess& startup;

    JUCE_DECLARE_NON_COPYABLE (StartupScanListener)
};
} // namespace x48061_application
