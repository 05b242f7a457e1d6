/*
 * Passes the write warning on to the shared preferences; it is on when nothing is stored, and a
 * change reaches the file with their next save.
 */
#include "application/PreferencesWriteWarningSetting.h"

#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesKeys.h"

namespace x48061_preferences
{
bool PreferencesWriteWarningSetting::isWarningEnabled() const
{
    return PreferencesData::getInstance().getBool (PreferencesKeys::warnBeforeWriting, true);
}

void PreferencesWriteWarningSetting::setWarningEnabled (bool shouldWarn)
{
    PreferencesData::getInstance().setBool (PreferencesKeys::warnBeforeWriting, shouldWarn);
}
} // namespace x48061_preferences
