#include "midi/engine/MidiCommunicationTask.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/engine/MidiCommunicationThread.h"
#include "midi/sysex/MidiMessageAnalyzer.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace x48061_midi
{
namespace
{
/** While it lives, an exit request of the thread ends the queue's wait at
    once, so that a cancel needs no polling. */
class CancelWake : private juce::Thread::Listener
{
public:
    CancelWake (juce::Thread* threadToWatch, midi::MidiMessageQueue& queueToWake)
        : thread (threadToWatch), queue (queueToWake)
    {
        if (thread != nullptr)
            thread->addListener (this);
    }

    ~CancelWake() override
    {
        if (thread != nullptr)
            thread->removeListener (this);
    }

    // Looked at after registering, so a request that came just before is not missed.
    bool isCanceled() const { return thread != nullptr && thread->threadShouldExit(); }

private:
    void exitSignalSent() override { queue.interruptWait(); }

    juce::Thread* const thread;
    midi::MidiMessageQueue& queue;

    JUCE_DECLARE_NON_COPYABLE (CancelWake)
};
} // namespace

MidiCommunicationTask::MidiCommunicationTask (CBWXMidi& midiToUse, int globalChannel)
    : midi (midiToUse), channel (globalChannel & 0x0F)
{
}

AnalyzedInformation MidiCommunicationTask::waitForMessage (std::initializer_list<int> kinds, int timeoutMs)
{
    const std::vector<int> wanted (kinds);
    return waitForReply ([&wanted] (const AnalyzedInformation& information)
                         { return std::find (wanted.begin(), wanted.end(), information.kind) != wanted.end(); },
                         timeoutMs, OnCancel::keepWaiting);
}

AnalyzedInformation MidiCommunicationTask::waitForReply (const ReplyCheck& accepts, int timeoutMs, OnCancel onCancel)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds (std::max (0, timeoutMs));
    const MidiMessageAnalyzer analyzer;
    // A command's cancel gives up the wait for a request's answer, but a
    // dump's answer is waited for, so that a write stops between records. A
    // live transmitter is stopped before every command, on the message
    // thread: it still waits for its inquiry's answer, so that its record
    // goes out, but not for the answer to that record, which went out whole
    // before the wait began (a late answer is dropped by the next exchange);
    // a synthesizer that never answers the edit buffer holds no command up.
    auto* thread = juce::Thread::getCurrentThread();
    const auto isCommand = dynamic_cast<midi::MidiCommunicationThread*> (thread) != nullptr;
    const auto wakesOnStop = isCommand ? onCancel == OnCancel::stopWaiting : onCancel == OnCancel::keepWaiting;
    const CancelWake cancelWake (wakesOnStop ? thread : nullptr, queue);
    canceled = false;

    // Blocks until a message arrives, the time is up or a cancel wakes it:
    // waiting costs no processor time.
    for (;;)
    {
        if (cancelWake.isCanceled())
        {
            canceled = true;
            return {};
        }

        const auto now = Clock::now();

        if (now >= deadline)
            return {};

        // Rounded up, so the wait never ends before the full timeout.
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds> (deadline - now).count();
        const auto message = queue.waitAndPop ((int) remaining);

        if (! message.has_value())
        {
            // Closed: a port went away, no reply can come.
            if (queue.isClosed())
            {
                portFailure = midi::MidiCommunicationResult::portGone;
                return {};
            }

            continue;
        }

        auto information = analyzer.analyze (*message);

        if (accepts (information))
            return information;
    }
}

AnalyzedInformation MidiCommunicationTask::exchange (const std::vector<uint8_t>& request, const ReplyCheck& accepts,
                                                    int timeoutMs, OnCancel onCancel)
{
    const std::scoped_lock oneExchangeAtATime (midi.GetExchangeLock());
    // What was heard while other exchanges held the port were their replies,
    // including the one the port thread may still be handing out.
    midi.WaitForDelivery();
    queue.clear();
    portFailure = midi::MidiCommunicationResult::noError;

    if (midi.IsPortGone())
    {
        portFailure = midi::MidiCommunicationResult::portGone;
        return {};
    }

    if (! midi.Send (CBWXMidiMessage (request.data(), request.size())))
    {
        portFailure = midi.IsPortGone() ? midi::MidiCommunicationResult::portGone
                                        : midi::MidiCommunicationResult::sendFailed;
        return {};
    }

    return waitForReply (accepts, timeoutMs, onCancel);
}

int MidiCommunicationTask::receiveDump (const std::vector<uint8_t>& request, int dumpKind, int number,
                                        AnalyzedInformation& reply)
{
    // A dump of another number is a late answer to an earlier request or one
    // nobody asked for: it is dropped, and the wait goes on.
    reply = exchange (request,
                      [dumpKind, number] (const AnalyzedInformation& information)
                      {
                          return information.kind == AnalyzedInformation::Broken || information.kind == AnalyzedInformation::Nak
                                 || (information.kind == dumpKind && information.number == number);
                      },
                      ExchangeTimeouts::getReceiveMs(), OnCancel::stopWaiting);

    if (reply.kind == dumpKind)
        return midi::MidiCommunicationResult::noError;

    if (portFailure != midi::MidiCommunicationResult::noError)
        return portFailure;

    if (reply.kind == AnalyzedInformation::Broken)
        return midi::MidiCommunicationResult::messageBroken;

    if (reply.kind == AnalyzedInformation::Nak)
        return midi::MidiCommunicationResult::receiveNakOnReceive;

    return canceled ? midi::MidiCommunicationResult::canceled : midi::MidiCommunicationResult::timeout;
}

int MidiCommunicationTask::transmitDump (const std::vector<uint8_t>& dump, int timeoutMs)
{
    const auto reply = exchange (dump,
                                 [] (const AnalyzedInformation& information)
                                 {
                                     return information.kind == AnalyzedInformation::Broken
                                            || information.kind == AnalyzedInformation::Ack
                                            || information.kind == AnalyzedInformation::Nak;
                                 },
                                 timeoutMs, OnCancel::keepWaiting);

    if (portFailure != midi::MidiCommunicationResult::noError)
        return portFailure;

    switch (reply.kind)
    {
        case AnalyzedInformation::Ack: return midi::MidiCommunicationResult::noError;
        case AnalyzedInformation::Broken: return midi::MidiCommunicationResult::messageBroken;
        case AnalyzedInformation::Nak: return midi::MidiCommunicationResult::receiveNakOnWrite;
        default: return midi::MidiCommunicationResult::timeout;
    }
}
} // namespace x48061_midi
