#pragma once

#include "midi/discovery/MidiPortSettingsTarget.h"

namespace x48061_preferences
{
/** Applies the preferences to the parts that follow them. */
class PreferencesDataUpdater
{
public:
    /** Automatic port choice, or the two named ports when it is off. */
    void applyMidiPortSettings (midi::MidiPortSettingsTarget& deviceManager) const;

    /** The list fonts take 60 % of the list row height; then the views hear
        that the preferences changed. */
    void applyListSizes() const;
};
} // namespace x48061_preferences
