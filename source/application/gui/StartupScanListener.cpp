#include "application/gui/StartupScanListener.h"

#include "midi/discovery/MidiDeviceManager.h"

namespace x48061_application
{
StartupScanListener::StartupScanListener (ApplicationStartupProcess& startupToComplete)
    : startup (startupToComplete)
{
    midi::MidiDeviceManager::getInstance().addListener (this);
}

void StartupScanListener::deviceScanCompleted()
{
    // Ports open already stay as they are; nothing found opens nothing.
    midi::MidiDeviceManager::getInstance().openPorts();
    startup.deviceScanCompleted();
}

StartupScanListener::~StartupScanListener()
{
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->removeListener (this);
}
} // namespace x48061_application
