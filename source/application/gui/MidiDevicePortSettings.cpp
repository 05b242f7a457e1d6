/*
 * Hands each port setting straight to the shared MidiDeviceManager, fetched anew on every call, so
 * these objects keep no settings and callers need only the MidiPortSettingsTarget interface.
 */
#include "application/gui/MidiDevicePortSettings.h"

#include "midi/MidiDeviceManager.h"

namespace x48061_application
{
void MidiDevicePortSettings::setAutoScan (bool autoScan)
{
    midi::MidiDeviceManager::getInstance().setAutoScan (autoScan);
}

void MidiDevicePortSettings::setInputPortName (const juce::String& name)
{
    midi::MidiDeviceManager::getInstance().setInputPortName (name);
}

void MidiDevicePortSettings::setOutputPortName (const juce::String& name)
{
    midi::MidiDeviceManager::getInstance().setOutputPortName (name);
}
} // namespace x48061_application
