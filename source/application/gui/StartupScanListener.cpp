/*
 * Ties registration to the object's lifetime; the destructor only looks for a manager that already
 * exists, so that ending the listener never creates one.
 */
#include "application/gui/StartupScanListener.h"

#include "midi/MidiDeviceManager.h"

namespace x48061_application
{
StartupScanListener::StartupScanListener (ApplicationStartupProcess& startupToComplete)
    : startup (startupToComplete)
{
    midi::MidiDeviceManager::getInstance().addListener (this);
}

StartupScanListener::~StartupScanListener()
{
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->removeListener (this);
}
} // namespace x48061_application
