/*
 * Sends one numbered octave record as a dump and returns transmitDump's code, for example 6 when
 * the answer is Nak.
 */
#include "midi/engine/TuneOctDataTransmitter.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int TuneOctDataTransmitter::transmit (int number, const x48061_data::TuneOctData& record)
{
    return transmitDump (SysExGenerator (channel).createTuneOctDataDump (number, record), ExchangeTimeouts::getTransmitMs());
}
} // namespace x48061_midi
