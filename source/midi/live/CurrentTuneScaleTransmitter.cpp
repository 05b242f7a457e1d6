/*
 * Wraps the scale in a current-tuning dump, which carries no number, and returns the result of
 * transmitDump unchanged.
 */
#include "midi/live/CurrentTuneScaleTransmitter.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int CurrentTuneScaleTransmitter::transmit (const x48061_data::TuneScaleData& record)
{
    return transmitDump (SysExGenerator (channel).createCurrentTuneScaleDataDump (record), ExchangeTimeouts::getCurrentTransmitMs());
}
} // namespace x48061_midi
