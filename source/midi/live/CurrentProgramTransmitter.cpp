/*
 * Wraps the program in an edit-buffer dump and exchanges it under the current-transmit timeout,
 * not the memory-write one.
 */
#include "midi/live/CurrentProgramTransmitter.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int CurrentProgramTransmitter::transmit (const x48061_data::ProgramData& record)
{
    return transmitDump (SysExGenerator (channel).createCurrentProgramDataDump (record), ExchangeTimeouts::getCurrentTransmitMs());
}
} // namespace x48061_midi
