/*
 * Runs a single exchange for one tuning scale and copies the result to the target record. The
 * target is written only after the receiver returns 0, so a failed exchange is reported and leaves
 * the old scale as it was.
 */
#include "midi/ReceiveTuneScaleProcess.h"

#include "midi/TuneScaleDataReceiver.h"

namespace x48061_midi
{
ReceiveTuneScaleProcess::ReceiveTuneScaleProcess (int tuningNumber, x48061_data::TuneScaleData& targetRecord)
    : TessarineCommunicationProcess ("ConnectionReceiveTuneScaleTitle", "CommunicationProcessReceiveSelectedScale", false), number (tuningNumber), target (targetRecord)
{
}

int ReceiveTuneScaleProcess::runSteps (CBWXMidi& midi, int channel)
{
    TuneScaleDataReceiver receiver (midi, channel);
    const auto result = receiver.receive (number);

    if (result != 0)
        return reportError (result);

    // Assignment carries the block only; a received tuning has no information.
    target = receiver.getReceived();
    target.setInformation ({});
    return 0;
}
} // namespace x48061_midi
