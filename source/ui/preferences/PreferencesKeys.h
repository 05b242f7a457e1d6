/*
 * Holds the names under which preference values are stored and looked up. The string is the stored
 * key itself, so changing one makes a value saved under the old name unreachable, and readers get
 * their default instead. ViewPreferences finds names without regard to case, so two keys must
 * differ in more than upper and lower case.
 */
#pragma once

namespace x48061_preferences::PreferencesKeys
{
inline constexpr const char* midiPortAutoScan = "MidiPortAutoScan";
inline constexpr const char* autoReceive = "AutoReceive";
inline constexpr const char* warnBeforeWriting = "WarnBeforeWriting";
inline constexpr const char* midiInPort = "MidiInPort";
inline constexpr const char* midiOutPort = "MidiOutPort";
inline constexpr const char* lastSavedFolder = "LastSavedFolder";
inline constexpr const char* showPresetWindow = "ShowPresetWindow";
inline constexpr const char* programListHeight = "ProgramListHeight";

inline constexpr const char* mainWindowPositionX = "MainWindowPositionX";
inline constexpr const char* mainWindowPositionY = "MainWindowPositionY";
inline constexpr const char* mainWindowWidth = "MainWindowWidth";
inline constexpr const char* mainWindowHeight = "MainWindowHeight";

inline constexpr const char* presetWindowPositionX = "PresetWindowPositionX";
inline constexpr const char* presetWindowPositionY = "PresetWindowPositionY";
inline constexpr const char* presetWindowWidth = "PresetWindowWidth";
inline constexpr const char* presetWindowHeight = "PresetWindowHeight";
} // namespace x48061_preferences::PreferencesKeys
