#pragma once

#include "midi/engine/WriteWarningSetting.h"

namespace x48061_preferences
{
/** The write warning kept in the preferences as "WarnBeforeWriting", so that
    "do not confirm again" lasts beyond the run. */
class PreferencesWriteWarningSetting : public x48061_midi::WriteWarningSetting
{
public:
    bool isWarningEnabled() const override;
    void setWarningEnabled (bool shouldWarn) override;
};
} // namespace x48061_preferences
