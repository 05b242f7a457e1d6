/*
 * Fills a library in three passes over one channel: programs, then tuning scales, then tuning
 * octaves. Each record goes through exchangeWithRetries, which runs the function made by askFor
 * until it succeeds or the retries are used up, and only a result of 0 lets the received data into
 * the target. The first record that fails ends the whole receive, while records stored before it
 * stay in the target.
 */
#include "midi/processes/ReceiveLibraryProcess.h"

#include "midi/engine/ProgramDataReceiver.h"
#include "midi/engine/TuneOctDataReceiver.h"
#include "midi/engine/TuneScaleDataReceiver.h"
#include "midi/processes/ReceiveTuneOctProcess.h"
#include "midi/processes/ReceiveTuneScaleProcess.h"

namespace x48061_midi
{
namespace
{
/** A fresh exchange for every attempt; the last one hands out what it received. */
template <typename Receiver>
std::function<int()> askFor (CBWXMidi& midi, int channel, int number, std::unique_ptr<Receiver>& receiver)
{
    // The receiver is captured by reference, so the caller's pointer must outlive the returned
    // function. Replacing it on each attempt keeps leftovers of a failed exchange out of the next
    // one.
    return [&midi, channel, number, &receiver]
    {
        receiver = std::make_unique<Receiver> (midi, channel);
        return receiver->receive (number);
    };
}
} // namespace

ReceiveLibraryProcess::ReceiveLibraryProcess (x48061_data::LibraryData& targetLibrary)
    : TessarineCommunicationProcess ("ConnectionReceiveLibraryTitle", "CommunicationProcessReceiveLibrary", true),
      target (targetLibrary)
{
}

int ReceiveLibraryProcess::runSteps (CBWXMidi& midi, int channel)
{
    using Kind = CommunicationRecord::Kind;
    // Reset here so that a second run of the same object does not count the records of the first.
    numReceived = 0;

    for (int program = 0; program < x48061_data::LibraryData::numPrograms && ! isCanceled(); ++program)
    {
        std::unique_ptr<ProgramDataReceiver> receiver;
        const CommunicationRecord record (Kind::program, program);
        const auto result = exchangeWithRetries (record, programRetries, askFor (midi, channel, program, receiver));

        // Must come before the receiver is read: after a failure it holds the last failed attempt,
        // not a usable program.
        if (result != 0)
            return reportRecordError (result, record);

        target.getProgram (program) = receiver->getReceived();
        ++numReceived;
        setProgress ((float) program / (float) x48061_data::LibraryData::numPrograms);
    }

    // The loop also ends on a cancel, so this check tells a finished pass from an interrupted one
    // before the bar is set to full.
    if (isCanceled())
        return reportStopped();

    setProgress (1.0f);

    for (int scale = 0; scale < x48061_data::LibraryData::numTuneScales && ! isCanceled(); ++scale)
    {
        std::unique_ptr<TuneScaleDataReceiver> receiver;
        const CommunicationRecord record (Kind::scale, scale);
        const auto result = exchangeWithRetries (record, tuningRetries, askFor (midi, channel, scale, receiver));

        if (result != 0)
            return reportRecordError (result, record);

        // Goes through storeReceived rather than plain assignment, so that the slot's old
        // information text is cleared along with the tuning being replaced.
        ReceiveTuneScaleProcess::storeReceived (target.getTuneScale (scale), receiver->getReceived());
        ++numReceived;
        setProgress ((float) scale / (float) x48061_data::LibraryData::numTuneScales);
    }

    if (isCanceled())
        return reportStopped();

    setProgress (1.0f);

    for (int octave = 0; octave < x48061_data::LibraryData::numTuneOcts && ! isCanceled(); ++octave)
    {
        std::unique_ptr<TuneOctDataReceiver> receiver;
        const CommunicationRecord record (Kind::octave, octave);
        const auto result = exchangeWithRetries (record, tuningRetries, askFor (midi, channel, octave, receiver));

        if (result != 0)
            return reportRecordError (result, record);

        ReceiveTuneOctProcess::storeReceived (target.getTuneOct (octave), receiver->getReceived());
        ++numReceived;
        setProgress ((float) octave / (float) x48061_data::LibraryData::numTuneOcts);
    }

    if (isCanceled())
        return reportStopped();

    setProgress (1.0f);
    return 0;
}

// Counts over all three kinds: with 100 programs, 6 scales and 6 octaves, a cancel after 2 scales
// gives 102 / 112, about 0.91, although the bar itself stood at 1 / 6.
float ReceiveLibraryProcess::getStoppedProgress() const
{
    // The bar climbs once per kind of record; a cancel shows how much of the
    // whole receive was done, never a full bar.
    return (float) numReceived / (float) (x48061_data::LibraryData::numPrograms + x48061_data::LibraryData::numTuneScales + x48061_data::LibraryData::numTuneOcts);
}
} // namespace x48061_midi
