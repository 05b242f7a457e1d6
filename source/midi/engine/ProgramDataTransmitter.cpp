/*
 * Builds one numbered program's dump for the task's channel, sends it and returns the mapped
 * answer, 0 for Ack.
 */
#include "midi/engine/ProgramDataTransmitter.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int ProgramDataTransmitter::transmit (int number, const x48061_data::ProgramData& record)
{
    return transmitDump (SysExGenerator (channel).createProgramDataDump (number, record), ExchangeTimeouts::getTransmitMs());
}
} // namespace x48061_midi
