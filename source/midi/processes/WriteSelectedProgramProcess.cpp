/*
 * Sends a chosen list of programs, one exchange per entry, and stops at the first one that still
 * fails after its retries. The numbers are copied into the process while the library is only
 * referenced, so the library must outlive it. Accepted programs gather in written for
 * describeState.
 */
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
    written.clear();

    // An empty list skips the loop and returns 0 unless canceled. A number listed twice is sent
    // twice.
    for (size_t i = 0; i < numbers.size() && ! isCanceled(); ++i)
    {
        // Sent again while refused, lost or broken: a repeated dump does no harm.
        const CommunicationRecord record (CommunicationRecord::Kind::program, numbers[i]);
        const auto result = exchangeWithRetries (record, ExchangeRetries::programRetries, [&]
        { return ProgramDataTransmitter (midi, channel).transmit (numbers[i], source.getProgram (numbers[i])); });

        if (result != 0)
            return reportRecordError (result, record);

        written.push_back (record);

        // The division is reached only with at least one entry, so never by zero. Four entries
        // give 0, 0.25, 0.5 and 0.75.
        setProgress ((float) i / (float) numbers.size());
    }

    return isCanceled() ? reportStopped() : 0;
}
} // namespace x48061_midi
