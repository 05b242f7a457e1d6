/*
 * Supplies the scale-specific types and constants that the tuning templates pick up at compile
 * time. TuningDataReceiver, TuningDataTransmitter and CurrentTuningTransmitter build their
 * messages through the function pointers, and AsyncCurrentTuningTransmitter takes its thread name
 * and process from here.
 */
#pragma once

#include "data/records/TuneScaleData.h"
#include "midi/engine/CommunicationRecord.h"
#include "midi/engine/MidiCommunicationProcessFactory.h"
#include "midi/sysex/AnalyzedInformation.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
/** What sets the tune scale apart from the tune octave in the exchanges with
    the synthesizer: its messages, the texts of its processes and its live
    transmitter. */
struct TuneScaleMidiTraits
{
    static constexpr auto recordKind = CommunicationRecord::Kind::scale;
    using Record = x48061_data::TuneScaleData;

    // The receiver passes this to receiveDump as the kind of reply it expects.
    static constexpr int dumpKind = AnalyzedInformation::TuneScaleDataDump;
    // Pointers to member functions: the templates call them with .* on a SysExGenerator made for
    // the task's channel.
    static constexpr auto createDumpRequest = &SysExGenerator::createTuneScaleDataDumpRequest;
    static constexpr auto createDump = &SysExGenerator::createTuneScaleDataDump;
    static constexpr auto createCurrentDump = &SysExGenerator::createCurrentTuneScaleDataDump;

    static constexpr const char* receiveTitleKey = "ConnectionReceiveTuneScaleTitle";
    static constexpr const char* receiveStatusKey = "CommunicationProcessReceiveSelectedScale";
    static constexpr const char* writeTitleKey = "ConnectionWriteTuneScaleTitle";
    static constexpr const char* writeStatusKey = "CommunicationProcessWriteSelectedScale";
    static constexpr const char* transmitCurrentTitleKey = "ConnectionTransmitCurrentTuneScaleTitle";
    static constexpr const char* transmitCurrentStatusKey = "CommunicationProcessTransmitCurrentTuneScale";

    static constexpr const char* liveTransmitterName = "AsyncCurrentTuneScaleTransmitter";
    // Called without an object, unlike the generator pointers above.
    static constexpr auto createTransmitCurrentProcess = &MidiCommunicationProcessFactory::createTransmitCurrentTuneScaleProcess;
};
} // namespace x48061_midi
