/*
 * Declares one creation function per kind of communication, all static and all returning the same
 * owning pointer type. Constness shows the direction of the data: a non-const record is filled by
 * the process, a const one is read.
 */
#pragma once

#include "data/library/LibraryData.h"
#include "midi/engine/MidiCommunicationProcess.h"

#include <memory>
#include <vector>

namespace x48061_midi
{
/** Makes every communication process with the records it works on. The
    caller owns the process and keeps the records alive until it is deleted. */
class MidiCommunicationProcessFactory
{
public:
    using ProcessPtr = std::unique_ptr<midi::MidiCommunicationProcess>;

    static ProcessPtr createReceiveLibraryProcess (x48061_data::LibraryData& target);
    static ProcessPtr createWriteLibraryProcess (const x48061_data::LibraryData& source);
    // The program numbers are passed by value, so only the library has to outlive the process.
    static ProcessPtr createReceiveSelectedProgramProcess (std::vector<int> programNumbers,
                                                           x48061_data::LibraryData& target);
    static ProcessPtr createWriteSelectedProgramProcess (std::vector<int> programNumbers,
                                                         const x48061_data::LibraryData& source);
    // Scale and octave indexes each start at 0; a combined tuning selection must be split before
    // it gets here.
    static ProcessPtr createReceiveTuneScaleProcess (int scale, x48061_data::TuneScaleData& target);
    static ProcessPtr createReceiveTuneOctProcess (int octave, x48061_data::TuneOctData& target);
    static ProcessPtr createTransmitTuneScaleProcess (int scale, const x48061_data::TuneScaleData& source);
    static ProcessPtr createTransmitTuneOctProcess (int octave, const x48061_data::TuneOctData& source);
    // No slot number from here on: these send a single record as the current one.
    static ProcessPtr createTransmitCurrentProgramProcess (const x48061_data::ProgramData& source);
    static ProcessPtr createTransmitCurrentTuneScaleProcess (const x48061_data::TuneScaleData& source);
    static ProcessPtr createTransmitCurrentTuneOctProcess (const x48061_data::TuneOctData& source);

private:
    // Deleted because the class is only a set of static functions and is not meant to be
    // instantiated.
    MidiCommunicationProcessFactory() = delete;
};
} // namespace x48061_midi
