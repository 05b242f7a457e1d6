/*
 * Sends a whole library to the synthesizer in three passes, programs first, then scales, then
 * octaves, with one exchange per record. An exchange goes through exchangeWithRetries, and a
 * result other than 0 coming out of it ends the run at once through reportRecordError. Accepted
 * records gather in written, from which describeState and getStoppedProgress tell how far a run
 * came.
 */
#include "midi/processes/WriteLibraryProcess.h"

#include "midi/engine/ExchangeRetries.h"
#include "midi/engine/ProgramDataTransmitter.h"
#include "midi/engine/TuneOctDataTransmitter.h"
#include "midi/engine/TuneScaleDataTransmitter.h"

namespace x48061_midi
{
// Keeps only a reference to the library, so the caller must keep that library alive until the
// process has ended.
WriteLibraryProcess::WriteLibraryProcess (const x48061_data::LibraryData& sourceLibrary)
    : TessarineCommunicationProcess ("ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true),
      source (sourceLibrary)
{
}

int WriteLibraryProcess::runSteps (CBWXMidi& midi, int channel)
{
    // A record whose answer was refused, lost or broken is sent again: the
    // synthesizer takes a repeated dump like the first.
    using Kind = CommunicationRecord::Kind;
    // Emptied first, so that a repeated run does not count the records of an earlier one.
    written.clear();

    // Cancel is tested before each record. Once it is set, the same test keeps the two later loops
    // from starting.
    for (int program = 0; program < x48061_data::LibraryData::numPrograms && ! isCanceled(); ++program)
    {
        const CommunicationRecord record (Kind::program, program);
        const auto result = exchangeWithRetries (record, ExchangeRetries::programRetries, [&]
        { return ProgramDataTransmitter (midi, channel).transmit (program, source.getProgram (program)); });

        if (result != 0)
            return reportRecordError (result, record);

        // Added only after a result of 0. With 100 programs and 3 scales taken, the stopped
        // progress is 103 / 112, about 0.92.
        written.push_back (record);

        // Counts within this pass only: program 50 gives 0.5, the last one 0.99, and the scales
        // start again at 0.
        setProgress ((float) program / (float) x48061_data::LibraryData::numPrograms);
    }

    for (int scale = 0; scale < x48061_data::LibraryData::numTuneScales && ! isCanceled(); ++scale)
    {
        const CommunicationRecord record (Kind::scale, scale);
        const auto result = exchangeWithRetries (record, ExchangeRetries::tuningRetries, [&]
        { return TuneScaleDataTransmitter (midi, channel).transmit (scale, source.getTuneScale (scale)); });

        if (result != 0)
            return reportRecordError (result, record);

        written.push_back (record);

        setProgress ((float) scale / (float) x48061_data::LibraryData::numTuneScales);
    }

    for (int octave = 0; octave < x48061_data::LibraryData::numTuneOcts && ! isCanceled(); ++octave)
    {
        const CommunicationRecord record (Kind::octave, octave);
        const auto result = exchangeWithRetries (record, ExchangeRetries::tuningRetries, [&]
        { return TuneOctDataTransmitter (midi, channel).transmit (octave, source.getTuneOct (octave)); });

        if (result != 0)
            return reportRecordError (result, record);

        written.push_back (record);

        setProgress ((float) octave / (float) x48061_data::LibraryData::numTuneOcts);
    }

    // A cancel during the last octave also ends as stopped, even when that octave was taken.
    return isCanceled() ? reportStopped() : 0;
}
} // namespace x48061_midi
