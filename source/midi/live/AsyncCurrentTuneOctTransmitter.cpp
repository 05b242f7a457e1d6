#include "midi/live/AsyncCurrentTuneOctTransmitter.h"

#include "midi/engine/MidiCommunicationProcessFactory.h"

namespace x48061_midi
{
AsyncCurrentTuneOctTransmitter::AsyncCurrentTuneOctTransmitter (const std::atomic<bool>& communicatingFlag)
    : AsyncCurrentTransmitter ("AsyncCurrentTuneOctTransmitter", communicatingFlag)
{
}

AsyncCurrentTuneOctTransmitter::~AsyncCurrentTuneOctTransmitter()
{
    // The thread calls createProcess, so it must end before this part goes.
    stop();
}

std::unique_ptr<midi::MidiCommunicationProcess> AsyncCurrentTuneOctTransmitter::createProcess (const x48061_data::TuneOctData& record)
{
    return MidiCommunicationProcessFactory::createTransmitCurrentTuneOctProcess (record);
}
} // namespace x48061_midi
