#include "midi/MidiCommunicationTask.h"

#include "midi/ExchangeTimeouts.h"
#include "midi/MidiCommunicationResult.h"
#include "midi/MidiMessageAnalyzer.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace x48061_midi
{
MidiCommunicationTask::MidiCommunicationTask (CBWXMidi& midiToUse, int globalChannel)
    : midi (midiToUse), channel (globalChannel & 0x0F)
{
}

AnalyzedInformation MidiCommunicationTask::waitForMessage (std::initializer_list<int> kinds, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds (std::max (0, timeoutMs));
    const MidiMessageAnalyzer analyzer;

    // Blocks until a message arrives or the time is up: waiting costs no processor time.
    for (;;)
    {
        const auto now = Clock::now();

        if (now >= deadline)
            return {};

        // Rounded up, so the wait never ends before the full timeout.
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds> (deadline - now).count();
        const auto message = queue.waitAndPop ((int) remaining);

        if (! message.has_value())
            continue;

        auto information = analyzer.analyze (*message);

        if (std::find (kinds.begin(), kinds.end(), information.kind) != kinds.end())
            return information;
    }
}

AnalyzedInformation MidiCommunicationTask::exchange (const std::vector<uint8_t>& request, std::initializer_list<int> kinds,
                                                    int timeoutMs)
{
    const std::scoped_lock oneExchangeAtATime (midi.GetExchangeLock());
    // What was heard while other exchanges held the port were their replies,
    // including the one the port thread may still be handing out.
    midi.WaitForDelivery();
    queue.clear();
    // A failed send is not looked at: it shows as a missing reply.
    midi.Send (CBWXMidiMessage (request.data(), request.size()));
    return waitForMessage (kinds, timeoutMs);
}

int MidiCommunicationTask::receiveDump (const std::vector<uint8_t>& request, int dumpKind, AnalyzedInformation& reply)
{
    reply = exchange (request, { AnalyzedInformation::Broken, dumpKind, AnalyzedInformation::Nak },
                      ExchangeTimeouts::getReceiveMs());

    if (reply.kind == dumpKind)
        return midi::MidiCommunicationResult::noError;

    if (reply.kind == AnalyzedInformation::Broken)
        return midi::MidiCommunicationResult::messageBroken;

    if (reply.kind == AnalyzedInformation::Nak)
        return midi::MidiCommunicationResult::receiveNakOnReceive;

    return midi::MidiCommunicationResult::timeout;
}

int MidiCommunicationTask::transmitDump (const std::vector<uint8_t>& dump, int timeoutMs)
{
    const auto reply = exchange (dump, { AnalyzedInformation::Broken, AnalyzedInformation::Ack, AnalyzedInformation::Nak },
                                 timeoutMs);

    switch (reply.kind)
    {
        case AnalyzedInformation::Ack: return midi::MidiCommunicationResult::noError;
        case AnalyzedInformation::Broken: return midi::MidiCommunicationResult::messageBroken;
        case AnalyzedInformation::Nak: return midi::MidiCommunicationResult::receiveNakOnWrite;
        default: return midi::MidiCommunicationResult::timeout;
    }
}
} // namespace x48061_midi
