/*
 * Carries stored preferences into the running program: the MIDI port choice goes to the target
 * passed in, and the list row height becomes a font height in the shared font library. Both
 * methods read the preferences at each call and keep no state.
 */
#include "application/gui/PreferencesDataUpdater.h"

#include "application/PreferencesData.h"
#include "application/PreferencesDataChangeBroadcaster.h"
#include "application/PreferencesKeys.h"
#include "ui/gui/fonts/FontLibrary.h"

namespace x48061_preferences
{
void PreferencesDataUpdater::applyMidiPortSettings (midi::MidiPortSettingsTarget& deviceManager) const
{
    const auto& preferences = PreferencesData::getInstance();

    // A missing setting counts as auto scan on; the stored port names are then not passed on.
    if (preferences.getBool (PreferencesKeys::midiPortAutoScan, true))
    {
        deviceManager.setAutoScan (true);
        return;
    }

    deviceManager.setAutoScan (false);
    deviceManager.setInputPortName (preferences.getString (PreferencesKeys::midiInPort, {}));
    deviceManager.setOutputPortName (preferences.getString (PreferencesKeys::midiOutPort, {}));
}

void PreferencesDataUpdater::applyListSizes() const
{
    const auto rowHeight = PreferencesData::getInstance().getInt (PreferencesKeys::programListHeight, 0);
    // Six tenths of the row height, cut to a whole number: 24 gives 14.4, so 14.
    const auto fontHeight = (float) (int) (rowHeight * 0.6);

    auto& fonts = ui::FontLibrary::getInstance();

    for (const auto* name : { "ProgramListNumber", "ProgramListName", "ProgramListCategory", "PresetListItemPresetData",
                              "PresetListItemProgram", "ProgramListVoiceMode", "ProgramListSliderAssign",
                              "ProgramListVco1Wave", "ProgramListVco2Wave", "ProgramListScaleSet" })
        fonts.setFontHeight (name, fontHeight);

    // Triggered only after the last height is set, so that listeners do not meet a mix of old and
    // new.
    application::PreferencesDataChangeBroadcaster::getInstance().trigger();
}
} // namespace x48061_preferences
