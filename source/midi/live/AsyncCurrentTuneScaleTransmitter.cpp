#include "midi/live/AsyncCurrentTuneScaleTransmitter.h"

#include "midi/engine/MidiCommunicationProcessFactory.h"

namespace x48061_midi
{
AsyncCurrentTuneScaleTransmitter::AsyncCurrentTuneScaleTransmitter (const std::atomic<bool>& communicatingFlag)
    : AsyncCurrentTransmitter ("AsyncCurrentTuneScaleTransmitter", communicatingFlag)
{
}

AsyncCurrentTuneScaleTransmitter::~AsyncCurrentTuneScaleTransmitter()
{
    // The thread calls createProcess, so it must end before this part goes.
    stop();
}

std::unique_ptr<midi::MidiCommunicationProcess> AsyncCurrentTuneScaleTransmitter::createProcess (const x48061_data::TuneScaleData& record)
{
    return MidiCommunicationProcessFactory::createTransmitCurrentTuneScaleProcess (record);
}
} // namespace x48061_midi
