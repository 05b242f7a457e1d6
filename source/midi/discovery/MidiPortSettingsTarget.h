#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
/** What the port preferences are applied to: the MIDI device manager. */
class MidiPortSettingsTarget
{
public:
    virtual ~MidiPortSettingsTarget() = default;

    virtual void setAutoScan (bool autoScan) = 0;
    virtual void setInputPortName (const juce::String& name) = 0;
    virtual void setOutputPortName (const juce::String& name) = 0;
};
} // namespace midi
