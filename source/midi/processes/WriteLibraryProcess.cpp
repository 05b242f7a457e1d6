#include "midi/processes/WriteLibraryProcess.h"

#include "midi/engine/ExchangeRetries.h"
#include "midi/engine/ProgramDataTransmitter.h"
#include "midi/engine/TuneOctDataTransmitter.h"
#include "midi/engine/TuneScaleDataTransmitter.h"

namespace x48061_midi
{
WriteLibraryProcess::WriteLibraryProcess (const x48061_data::LibraryData& sourceLibrary)
    : TessarineCommunicationProcess ("ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true),
      source (sourceLibrary)
{
}

int WriteLibraryProcess::runSteps (CBWXMidi& midi, int channel)
{
    // A record whose answer was refused, lost or broken is sent again: the
    // synthesizer takes a repeated dump like the first.
    const auto canceled = [this] { return isCanceled(); };

    for (int program = 0; program < x48061_data::LibraryData::numPrograms && ! isCanceled(); ++program)
    {
        const auto result = ExchangeRetries::run (ExchangeRetries::programRetries, canceled, [&]
        { return ProgramDataTransmitter (midi, channel).transmit (program, source.getProgram (program)); });

        if (result != 0)
            return reportError (result);

        setProgress ((float) program / (float) x48061_data::LibraryData::numPrograms);
    }

    for (int scale = 0; scale < x48061_data::LibraryData::numTuneScales && ! isCanceled(); ++scale)
    {
        const auto result = ExchangeRetries::run (ExchangeRetries::tuningRetries, canceled, [&]
        { return TuneScaleDataTransmitter (midi, channel).transmit (scale, source.getTuneScale (scale)); });

        if (result != 0)
            return reportError (result);

        setProgress ((float) scale / (float) x48061_data::LibraryData::numTuneScales);
    }

    for (int octave = 0; octave < x48061_data::LibraryData::numTuneOcts && ! isCanceled(); ++octave)
    {
        const auto result = ExchangeRetries::run (ExchangeRetries::tuningRetries, canceled, [&]
        { return TuneOctDataTransmitter (midi, channel).transmit (octave, source.getTuneOct (octave)); });

        if (result != 0)
            return reportError (result);

        setProgress ((float) octave / (float) x48061_data::LibraryData::numTuneOcts);
    }

    return isCanceled() ? reportCanceled() : 0;
}
} // namespace x48061_midi
