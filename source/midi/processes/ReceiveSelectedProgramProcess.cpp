/*
 * Fetches the listed programs one after another and writes each into its own slot as soon as it
 * has arrived. Each is asked for once, without retries, and the first failure ends the run with
 * earlier slots already written. An empty list succeeds without an exchange unless a cancel is
 * pending.
 */
#include "midi/processes/ReceiveSelectedProgramProcess.h"

#include "midi/engine/ProgramDataReceiver.h"

namespace x48061_midi
{
ReceiveSelectedProgramProcess::ReceiveSelectedProgramProcess (std::vector<int> programNumbers,
                                                              x48061_data::LibraryData& targetLibrary)
    : TessarineCommunicationProcess ("ConnectionReceiveSelectedProgramTitle",
                                     "CommunicationProcessReceiveSelectedProgram",
                                     true),
      numbers (std::move (programNumbers)),
      target (targetLibrary)
{
}

int ReceiveSelectedProgramProcess::runSteps (CBWXMidi& midi, int channel)
{
    for (size_t i = 0; i < numbers.size() && ! isCanceled(); ++i)
    {
        ProgramDataReceiver receiver (midi, channel);
        const auto result = receiver.receive (numbers[i]);

        if (result != 0)
            return reportRecordError (result, CommunicationRecord (CommunicationRecord::Kind::program, numbers[i]));

        target.getProgram (numbers[i]) = receiver.getReceived();
        // With four programs the bar goes 0, 0.25, 0.5, 0.75.
        setProgress ((float) i / (float) numbers.size());
    }

    return isCanceled() ? reportStopped() : 0;
}
} // namespace x48061_midi
