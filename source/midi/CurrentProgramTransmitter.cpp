/*
 * Builds the current-program dump for the task's channel and passes it to transmitDump, whose
 * result code is returned unchanged.
 */
#include "midi/CurrentProgramTransmitter.h"

#include "midi/ExchangeTimeouts.h"
#include "midi/SysExGenerator.h"

namespace x48061_midi
{
int CurrentProgramTransmitter::transmit (const x48061_data::ProgramData& record)
{
    return transmitDump (SysExGenerator (channel).createCurrentProgramDataDump (record), ExchangeTimeouts::getCurrentTransmitMs());
}
} // namespace x48061_midi
