#pragma once

#include "data/records/ProgramData.h"
#include "midi/discovery/ConnectionCheckStep.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/MidiMessageQueue.h"

#include <mutex>
#include <vector>

namespace x48061_midi
{
/** The steps of the connection check that talk to the synthesizer on the open
    ports, on the communication thread: the identity reply, a timed round trip
    of program requests, whether our own messages come back (a MIDI loop), and
    whether the same program comes back byte-identical each time. It only asks;
    it never sends data to the synthesizer. */
class ConnectionCheckProcess : public midi::MidiCommunicationProcess
{
public:
    static constexpr int numRoundTrips = 5;
    /** An answer slower than this is a warning (the search gives up at 1.5 s). */
    static constexpr double slowAnswerMs = 1000.0;
    /** The program that is asked for: the first. */
    static constexpr int requestedProgram = 0;

    /** Does the steps; returns 0, or the result code of the first failed step. */
    int run() override;
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }

    /** The steps that have their verdict so far; any thread. */
    std::vector<ConnectionCheckStep> getSteps() const;

private:
    struct RoundTrips
    {
        std::vector<double> milliseconds;
        std::vector<x48061_data::ProgramData::Block> blocks;
        int cutShort = 0;
        int failure = 0; ///< the result code that stopped them, 0 when all were answered
    };

    int checkIdentity (CBWXMidi& midi, int& channel);
    RoundTrips runRoundTrips (CBWXMidi& midi, int channel);
    ConnectionCheckStep judgeRoundTrips (const RoundTrips& trips) const;
    static ConnectionCheckStep judgeRepeat (const RoundTrips& trips);
    static ConnectionCheckStep judgeLoop (midi::MidiMessageQueue& heard, const std::vector<std::vector<uint8_t>>& sent);

    void addStep (ConnectionCheckStep step);
    void announce (const char* statusKey, float progressValue);

    mutable std::mutex stepLock;
    std::vector<ConnectionCheckStep> steps;
};
} // namespace x48061_midi
