/*
 * Current preferences are read afresh at each call and pushed to their users: the port choice to a
 * MIDI target, the list row height to the shared font library.
 */
#include "ui/gui/preferences/PreferencesDataUpdater.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"

namespace x48061_preferences
{
void PreferencesDataUpdater::applyMidiPortSettings (midi::MidiPortSettingsTarget& deviceManager) const
{
    const auto& preferences = ViewPreferences::getCurrent();

    if (preferences.getBool (PreferencesKeys::midiPortAutoScan, true))
    {
        // Automatic choice returns before the stored names are passed on, so they stay in the
        // preferences for a later manual choice.
        deviceManager.setAutoScan (true);
        return;
    }

    deviceManager.setAutoScan (false);
    deviceManager.setInputPortName (preferences.getString (PreferencesKeys::midiInPort, {}));
    deviceManager.setOutputPortName (preferences.getString (PreferencesKeys::midiOutPort, {}));
}

void PreferencesDataUpdater::applyListSizes() const
{
    const auto rowHeight = ViewPreferences::getCurrent().getInt (PreferencesKeys::programListHeight, 0);
    // The inner cast drops the fraction, so fonts get whole heights: 33 * 0.6 = 19.8 gives 19.
    const auto fontHeight = (float) (int) (rowHeight * 0.6);

    auto& fonts = ui::FontLibrary::getInstance();

    for (const auto* name : { "ProgramListNumber", "ProgramListName", "ProgramListCategory", "PresetListItemPresetData",
                              "PresetListItemProgram", "ProgramListVoiceMode", "ProgramListSliderAssign",
                              "ProgramListVco1Wave", "ProgramListVco2Wave", "ProgramListScaleSet" })
        fonts.setFontHeight (name, fontHeight);

    // Sent after the last font is changed, so that listeners don't measure with old heights.
    application::PreferencesDataChangeBroadcaster::getInstance().trigger();
}
} // namespace x48061_preferences
