/*
 * Builds the dump of one numbered scale and passes transmitDump's result back unchanged, using the
 * shared transmit timeout.
 */
#include "midi/TuneScaleDataTransmitter.h"

#include "midi/ExchangeTimeouts.h"
#include "midi/SysExGenerator.h"

namespace x48061_midi
{
int TuneScaleDataTransmitter::transmit (int number, const x48061_data::TuneScaleData& record)
{
    return transmitDump (SysExGenerator (channel).createTuneScaleDataDump (number, record), ExchangeTimeouts::getTransmitMs());
}
} // namespace x48061_midi
