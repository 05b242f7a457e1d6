/*
 * Gathers, as compile-time constants, what the shared tuning templates need to work on octaves.
 * The struct holds no state and is passed as a template argument, as in
 * TuningDataReceiver<TuneOctMidiTraits>, so picking the traits picks the record type, messages and
 * texts together.
 */
#pragma once

#include "data/records/TuneOctData.h"
#include "midi/engine/CommunicationRecord.h"
#include "midi/engine/MidiCommunicationProcessFactory.h"
#include "midi/sysex/AnalyzedInformation.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
/** What sets the tune octave apart from the tune scale in the exchanges with
    the synthesizer: its messages, the texts of its processes and its live
    transmitter. */
struct TuneOctMidiTraits
{
    static constexpr auto recordKind = CommunicationRecord::Kind::octave;
    using Record = x48061_data::TuneOctData;

    // Has to fit the request made by createDumpRequest: receiveDump passes over a dump of another
    // kind and would end in a timeout.
    static constexpr int dumpKind = AnalyzedInformation::TuneOctDataDump;
    // Function addresses deduced with auto, so each named function must have no overloads.
    static constexpr auto createDumpRequest = &SysExGenerator::createTuneOctDataDumpRequest;
    static constexpr auto createDump = &SysExGenerator::createTuneOctDataDump;
    static constexpr auto createCurrentDump = &SysExGenerator::createCurrentTuneOctDataDump;

    static constexpr const char* receiveTitleKey = "ConnectionReceiveTuneOctTitle";
    static constexpr const char* receiveStatusKey = "CommunicationProcessReceiveSelectedOctave";
    static constexpr const char* writeTitleKey = "ConnectionWriteTuneOctTitle";
    static constexpr const char* writeStatusKey = "CommunicationProcessWriteSelectedOctave";
    static constexpr const char* transmitCurrentTitleKey = "ConnectionTransmitCurrentTuneOctTitle";
    static constexpr const char* transmitCurrentStatusKey = "CommunicationProcessTransmitCurrentTuneOct";

    static constexpr const char* liveTransmitterName = "AsyncCurrentTuneOctTransmitter";
    static constexpr auto createTransmitCurrentProcess = &MidiCommunicationProcessFactory::createTransmitCurrentTuneOctProcess;
};
} // namespace x48061_midi
