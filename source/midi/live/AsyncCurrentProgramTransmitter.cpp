#include "midi/live/AsyncCurrentProgramTransmitter.h"

#include "midi/engine/MidiCommunicationProcessFactory.h"

namespace x48061_midi
{
AsyncCurrentProgramTransmitter::AsyncCurrentProgramTransmitter (const std::atomic<bool>& communicatingFlag)
    : AsyncCurrentTransmitter ("AsyncCurrentProgramTransmitter", communicatingFlag)
{
}

AsyncCurrentProgramTransmitter::~AsyncCurrentProgramTransmitter()
{
    // The thread calls createProcess, so it must end before this part goes.
    stop();
}

std::unique_ptr<midi::MidiCommunicationProcess> AsyncCurrentProgramTransmitter::createProcess (const x48061_data::ProgramData& record)
{
    return MidiCommunicationProcessFactory::createTransmitCurrentProgramProcess (record);
}
} // namespace x48061_midi
