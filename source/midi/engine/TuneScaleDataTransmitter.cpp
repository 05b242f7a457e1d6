/*
 * Builds the numbered scale dump for the task's channel and returns the result code of
 * transmitDump unchanged.
 */
#include "midi/engine/TuneScaleDataTransmitter.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int TuneScaleDataTransmitter::transmit (int number, const x48061_data::TuneScaleData& record)
{
    return transmitDump (SysExGenerator (channel).createTuneScaleDataDump (number, record), ExchangeTimeouts::getTransmitMs());
}
} // namespace x48061_midi
