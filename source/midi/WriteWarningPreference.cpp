/*
 * Reads and writes the warning flag directly in the shared preferences and keeps no copy, so each
 * query asks the store, with true as the fallback value.
 */
#include "midi/WriteWarningPreference.h"

#include "application/PreferencesData.h"
#include "application/PreferencesKeys.h"

namespace x48061_midi
{
bool WriteWarningPreference::isWarningEnabled()
{
    return x48061_preferences::PreferencesData::getInstance().getBool (x48061_preferences::PreferencesKeys::warnBeforeWriting, true);
}

void WriteWarningPreference::setWarningEnabled (bool shouldWarn)
{
    x48061_preferences::PreferencesData::getInstance().setBool (x48061_preferences::PreferencesKeys::warnBeforeWriting, shouldWarn);
}
} // namespace x48061_midi
