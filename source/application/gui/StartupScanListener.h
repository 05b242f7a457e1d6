#pragma once

#include "application/ApplicationStartupProcess.h"
#include "midi/MidiDeviceManagerListener.h"

namespace x48061_application
{
/** Hands the end of every port scan of the MIDI device manager to the
    start-up process, which completes start-up after the first one. Registers
    with the device manager while it lives. */
class StartupScanListener : private midi::MidiDeviceManagerListener
{
public:
    explicit StartupScanListener (ApplicationStartupProcess& startupToComplete);
    ~StartupScanListener() override;

private:
    void deviceScanCompleted() override { startup.deviceScanCompleted(); }

    ApplicationStartupProcess& startup;

    JUCE_DECLARE_NON_COPYABLE (StartupScanListener)
};
} // namespace x48061_application
