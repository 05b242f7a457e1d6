#pragma once

#include <functional>

namespace x48061_midi
{
/** The preference "WarnBeforeWriting" behind the question asked before a
    command overwrites data on the synthesizer (on unless switched off). The
    preferences connect their stored value at start-up; until then the answer
    is kept for the running session only. */
class WriteWarningPreference
{
public:
    static constexpr const char* preferenceName = "WarnBeforeWriting";

    static bool isWarningEnabled();
    static void setWarningEnabled (bool shouldWarn);

    /** Connects the stored preference; empty functions disconnect it. */
    static void connect (std::function<bool()> read, std::function<void (bool)> write);

private:
    WriteWarningPreference() = delete;
};
} // namespace x48061_midi
