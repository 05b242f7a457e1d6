#include "midi/processes/WriteSelectedProgramProcess.h"

#include "midi/engine/ExchangeRetries.h"
#include "midi/engine/ProgramDataTransmitter.h"

namespace x48061_midi
{
WriteSelectedProgramProcess::WriteSelectedProgramProcess (std::vector<int> programNumbers,
                                                          const x48061_data::LibraryData& sourceLibrary)
    : TessarineCommunicationProcess ("ConnectionWriteSelectedProgramTitle",
                                     "CommunicationProcessWriteSelectedProgram",
                                     true),
      numbers (std::move (programNumbers)),
      source (sourceLibrary)
{
}

int WriteSelectedProgramProcess::runSteps (CBWXMidi& midi, int channel)
{
    for (size_t i = 0; i < numbers.size() && ! isCanceled(); ++i)
    {
        // Sent again while refused, lost or broken: a repeated dump does no harm.
        const auto result = ExchangeRetries::run (ExchangeRetries::programRetries, [this] { return isCanceled(); }, [&]
        { return ProgramDataTransmitter (midi, channel).transmit (numbers[i], source.getProgram (numbers[i])); });

        if (result != 0)
            return reportError (result);

        setProgress ((float) i / (float) numbers.size());
    }

    return isCanceled() ? reportCanceled() : 0;
}
} // namespace x48061_midi
