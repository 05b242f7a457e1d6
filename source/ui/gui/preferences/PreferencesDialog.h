#pragma once

namespace midi
{
class MidiDeviceManager;
}

namespace x48061_preferences
{
/** Command "Preferences...": shows the preferences dialog with the ports of
    the active MIDI service. Confirmed, it writes the preferences file and
    applies the ports and the list size; nothing happens while another modal
    dialog is open. */
class PreferencesDialog
{
public:
    /** The dialog's result: 1 confirmed, 0 cancelled or closed, -1 not shown
        because another dialog is open. */
    static int show (midi::MidiDeviceManager& deviceManager);

private:
    /** Applies what the confirmed dialog stored. */
    static void applyConfirmedPreferences (midi::MidiDeviceManager& deviceManager);
};
} // namespace x48061_preferences
