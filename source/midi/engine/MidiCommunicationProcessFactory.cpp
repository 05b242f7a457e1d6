/*
 * Builds the concrete process for each kind of communication and returns it as a pointer to the
 * common base, so callers depend on the base class alone. Nothing is sent or received here: the
 * work starts when the process is run. Receive processes get a record to fill, the others a const
 * record to send.
 */
#include "midi/engine/MidiCommunicationProcessFactory.h"

#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/processes/ReceiveSelectedProgramProcess.h"
#include "midi/processes/ReceiveTuneOctProcess.h"
#include "midi/processes/ReceiveTuneScaleProcess.h"
#include "midi/processes/TransmitCurrentProgramProcess.h"
#include "midi/processes/TransmitCurrentTuneOctProcess.h"
#include "midi/processes/TransmitCurrentTuneScaleProcess.h"
#include "midi/processes/TransmitTuneOctProcess.h"
#include "midi/processes/TransmitTuneScaleProcess.h"
#include "midi/processes/WriteLibraryProcess.h"
#include "midi/processes/WriteSelectedProgramProcess.h"

namespace x48061_midi
{
using ProcessPtr = MidiCommunicationProcessFactory::ProcessPtr;

// The return type is written before the class scope is entered, which is why the alias above is
// needed at namespace level. The target is filled only by a run, so its contents mean nothing
// until that run has succeeded.
ProcessPtr MidiCommunicationProcessFactory::createReceiveLibraryProcess (x48061_data::LibraryData& target)
{
    return std::make_unique<ReceiveLibraryProcess> (target);
}

ProcessPtr MidiCommunicationProcessFactory::createWriteLibraryProcess (const x48061_data::LibraryData& source)
{
    return std::make_unique<WriteLibraryProcess> (source);
}

// The number list is taken by value and moved on, so the process does not depend on the caller's
// vector. The target is a whole library, from which the caller picks the programs it asked for.
ProcessPtr MidiCommunicationProcessFactory::createReceiveSelectedProgramProcess (std::vector<int> programNumbers,
                                                                                 x48061_data::LibraryData& target)
{
    return std::make_unique<ReceiveSelectedProgramProcess> (std::move (programNumbers), target);
}

ProcessPtr MidiCommunicationProcessFactory::createWriteSelectedProgramProcess (std::vector<int> programNumbers,
                                                                               const x48061_data::LibraryData& source)
{
    return std::make_unique<WriteSelectedProgramProcess> (std::move (programNumbers), source);
}

// The scale is an index within the scales, not a selectedTuning value: the manager subtracts 6
// first, so its 11 arrives here as 5.
ProcessPtr MidiCommunicationProcessFactory::createReceiveTuneScaleProcess (int scale, x48061_data::TuneScaleData& target)
{
    return std::make_unique<ReceiveTuneScaleProcess> (scale, target);
}

ProcessPtr MidiCommunicationProcessFactory::createReceiveTuneOctProcess (int octave, x48061_data::TuneOctData& target)
{
    return std::make_unique<ReceiveTuneOctProcess> (octave, target);
}

// Takes the slot number and the record separately; nothing here checks that they belong together,
// so the caller must pass the record of that slot.
ProcessPtr MidiCommunicationProcessFactory::createTransmitTuneScaleProcess (int scale,
                                                                           const x48061_data::TuneScaleData& source)
{
    return std::make_unique<TransmitTuneScaleProcess> (scale, source);
}

ProcessPtr MidiCommunicationProcessFactory::createTransmitTuneOctProcess (int octave, const x48061_data::TuneOctData& source)
{
    return std::make_unique<TransmitTuneOctProcess> (octave, source);
}

// The three current-data processes take no slot number, just the record to send.
ProcessPtr MidiCommunicationProcessFactory::createTransmitCurrentProgramProcess (const x48061_data::ProgramData& source)
{
    return std::make_unique<TransmitCurrentProgramProcess> (source);
}

ProcessPtr MidiCommunicationProcessFactory::createTransmitCurrentTuneScaleProcess (const x48061_data::TuneScaleData& source)
{
    return std::make_unique<TransmitCurrentTuneScaleProcess> (source);
}

ProcessPtr MidiCommunicationProcessFactory::createTransmitCurrentTuneOctProcess (const x48061_data::TuneOctData& source)
{
    return std::make_unique<TransmitCurrentTuneOctProcess> (source);
}
} // namespace x48061_midi
