#include "midi/WriteWarningPreference.h"

#include "application/PreferencesData.h"

namespace x48061_midi
{
namespace
{
constexpr const char* preferenceName = "WarnBeforeWriting";
} // namespace

bool WriteWarningPreference::isWarningEnabled()
{
    return x48061_preferences::PreferencesData::getInstance().getBool (preferenceName, true);
}

void WriteWarningPreference::setWarningEnabled (bool shouldWarn)
{
    x48061_preferences::PreferencesData::getInstance().setBool (preferenceName, shouldWarn);
}
} // namespace x48061_midi
