#pragma once

#include "application/MidiPortSettingsTarget.h"

namespace x48061_application
{
/** Applies the port preferences to the MIDI device manager. */
class MidiDevicePortSettings : public x48061_preferences::MidiPortSettingsTarget
{
public:
    void setAutoScan (bool autoScan) override;
    void setInputPortName (const juce::String& name) override;
    void setOutputPortName (const juce::String& name) override;
};
} // namespace x48061_application
