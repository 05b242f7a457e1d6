/*
 * Runs a single exchange for one tuning octave and copies the result to the target record. The
 * target is written only after the receiver returns 0, so a failed exchange is reported and leaves
 * the old tuning as it was.
 */
#include "midi/ReceiveTuneOctProcess.h"

#include "midi/TuneOctDataReceiver.h"

namespace x48061_midi
{
ReceiveTuneOctProcess::ReceiveTuneOctProcess (int tuningNumber, x48061_data::TuneOctData& targetRecord)
    : TessarineCommunicationProcess ("ConnectionReceiveTuneOctTitle", "CommunicationProcessReceiveSelectedOctave", false), number (tuningNumber), target (targetRecord)
{
}

int ReceiveTuneOctProcess::runSteps (CBWXMidi& midi, int channel)
{
    TuneOctDataReceiver receiver (midi, channel);
    const auto result = receiver.receive (number);

    if (result != 0)
        return reportError (result);

    // Assignment carries the block only; a received tuning has no information.
    target = receiver.getReceived();
    target.setInformation ({});
    return 0;
}
} // namespace x48061_midi
