/*
 * Wraps the octave in a current-tuning dump, which carries no number, and returns the result of
 * transmitDump unchanged.
 */
#include "midi/live/CurrentTuneOctTransmitter.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int CurrentTuneOctTransmitter::transmit (const x48061_data::TuneOctData& record)
{
    return transmitDump (SysExGenerator (channel).createCurrentTuneOctDataDump (record), ExchangeTimeouts::getCurrentTransmitMs());
}
} // namespace x48061_midi
