#pragma once

namespace midi
{
/** Routes the ALSA library's own error lines to the port trace, so that a
    machine without a sequencer does not get them on standard error. */
class AlsaErrorTrace
{
public:
    /** Once per process; later calls do nothing. */
    static void install();

private:
    AlsaErrorTrace() = delete;
};
} // namespace midi
