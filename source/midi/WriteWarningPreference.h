#pragma once

namespace x48061_midi
{
/** The preference "WarnBeforeWriting" behind the question asked before a
    command overwrites data on the synthesizer (on unless switched off).
    Message thread only. */
class WriteWarningPreference
{
public:
    static bool isWarningEnabled();
    static void setWarningEnabled (bool shouldWarn);

private:
    WriteWarningPreference() = delete;
};
} // namespace x48061_midi
