/*
 * Builds the current octave tuning dump for the task's channel and returns whatever code
 * transmitDump reports for it.
 */
#include "midi/CurrentTuneOctTransmitter.h"

#include "midi/ExchangeTimeouts.h"
#include "midi/SysExGenerator.h"

namespace x48061_midi
{
int CurrentTuneOctTransmitter::transmit (const x48061_data::TuneOctData& record)
{
    return transmitDump (SysExGenerator (channel).createCurrentTuneOctDataDump (record), ExchangeTimeouts::getCurrentTransmitMs());
}
} // namespace x48061_midi
