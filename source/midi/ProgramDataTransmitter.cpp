/*
 * Builds a numbered program dump for the task's channel and leaves sending and judging the reply
 * to transmitDump.
 */
#include "midi/ProgramDataTransmitter.h"

#include "midi/ExchangeTimeouts.h"
#include "midi/SysExGenerator.h"

namespace x48061_midi
{
int ProgramDataTransmitter::transmit (int number, const x48061_data::ProgramData& record)
{
    return transmitDump (SysExGenerator (channel).createProgramDataDump (number, record), ExchangeTimeouts::getTransmitMs());
}
} // namespace x48061_midi
