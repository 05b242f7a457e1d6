/*
 * Finds the channel through the base class, then sends one program in a single attempt that cannot
 * be canceled. The source is held by reference and must outlive the run.
 */
#include "midi/processes/TransmitCurrentProgramProcess.h"

#include "midi/live/CurrentProgramTransmitter.h"

namespace x48061_midi
{
TransmitCurrentProgramProcess::TransmitCurrentProgramProcess (const x48061_data::ProgramData& sourceRecord)
    : TessarineCommunicationProcess ("ConnectionTransmitCurrentProgramTitle", "CommunicationProcessTransmitCurrentProgram", false), source (sourceRecord)
{
}

int TransmitCurrentProgramProcess::runSteps (CBWXMidi& midi, int channel)
{
    const auto result = CurrentProgramTransmitter (midi, channel).transmit (source);
    return result != 0 ? reportError (result) : 0;
}
} // namespace x48061_midi
