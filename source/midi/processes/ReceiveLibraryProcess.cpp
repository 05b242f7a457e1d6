#include "midi/processes/ReceiveLibraryProcess.h"

#include "midi/engine/ExchangeRetries.h"
#include "midi/engine/ProgramDataReceiver.h"
#include "midi/engine/TuneOctDataReceiver.h"
#include "midi/engine/TuneScaleDataReceiver.h"
#include "midi/processes/ReceiveTuneOctProcess.h"
#include "midi/processes/ReceiveTuneScaleProcess.h"

namespace x48061_midi
{
namespace
{
/** Asks with a fresh exchange until it succeeds or the retry budget is spent;
    returns the code of the last attempt and hands out the successful receiver. */
template <typename Receiver>
int receiveWithRetries (CBWXMidi& midi, int channel, int number, int retries, const std::function<bool()>& isCanceled,
                        std::unique_ptr<Receiver>& receiver)
{
    return ExchangeRetries::run (retries, isCanceled, [&]
    {
        receiver = std::make_unique<Receiver> (midi, channel);
        return receiver->receive (number);
    });
}
} // namespace

ReceiveLibraryProcess::ReceiveLibraryProcess (x48061_data::LibraryData& targetLibrary)
    : TessarineCommunicationProcess ("ConnectionReceiveLibraryTitle", "CommunicationProcessReceiveLibrary", true),
      target (targetLibrary)
{
}

int ReceiveLibraryProcess::runSteps (CBWXMidi& midi, int channel)
{
    const auto canceled = [this] { return isCanceled(); };

    for (int program = 0; program < x48061_data::LibraryData::numPrograms && ! isCanceled(); ++program)
    {
        std::unique_ptr<ProgramDataReceiver> receiver;
        const auto result = receiveWithRetries (midi, channel, program, programRetries, canceled, receiver);

        if (result != 0)
            return reportError (result);

        target.getProgram (program) = receiver->getReceived();
        setProgress ((float) program / (float) x48061_data::LibraryData::numPrograms);
    }

    setProgress (1.0f);

    if (isCanceled())
        return reportCanceled();

    for (int scale = 0; scale < x48061_data::LibraryData::numTuneScales && ! isCanceled(); ++scale)
    {
        std::unique_ptr<TuneScaleDataReceiver> receiver;
        const auto result = receiveWithRetries (midi, channel, scale, tuningRetries, canceled, receiver);

        if (result != 0)
            return reportError (result);

        ReceiveTuneScaleProcess::storeReceived (target.getTuneScale (scale), receiver->getReceived());
        setProgress ((float) scale / (float) x48061_data::LibraryData::numTuneScales);
    }

    setProgress (1.0f);

    for (int octave = 0; octave < x48061_data::LibraryData::numTuneOcts && ! isCanceled(); ++octave)
    {
        std::unique_ptr<TuneOctDataReceiver> receiver;
        const auto result = receiveWithRetries (midi, channel, octave, tuningRetries, canceled, receiver);

        if (result != 0)
            return reportError (result);

        ReceiveTuneOctProcess::storeReceived (target.getTuneOct (octave), receiver->getReceived());
        setProgress ((float) octave / (float) x48061_data::LibraryData::numTuneOcts);
    }

    setProgress (1.0f);
    return isCanceled() ? reportCanceled() : 0;
}
} // namespace x48061_midi
