#pragma once

#include <atomic>

namespace x48061_midi
{
/** The setting "WarnBeforeWriting" behind the question asked before a command
    overwrites data on the synthesizer. This base keeps it in memory, on at
    start, for runs without preferences; the application hands the
    communication manager one that keeps it in its preferences. Message thread. */
class WriteWarningSetting
{
public:
    virtual ~WriteWarningSetting() = default;

    virtual bool isWarningEnabled() const { return enabled.load(); }
    virtual void setWarningEnabled (bool shouldWarn) { enabled.store (shouldWarn); }

private:
    std::atomic<bool> enabled { true };
};
} // namespace x48061_midi
