#pragma once

#include "midi/sysex/AnalyzedInformation.h"
#include "midi/sysex/SysExQueueListener.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/MidiMessageQueue.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace x48061_midi
{
/** One message exchange with the synthesizer: it sends one request or dump and
    waits a fixed time for the first reply of an expected kind; a dump is taken
    only when it carries the number asked for, so a late or unrequested dump
    never passes for the answer. It holds the port's exchange lock from the
    request to the reply, so that exchanges of other threads (live
    transmissions) neither send in between nor take its reply. Waiting blocks
    until a message arrives, the time is up or (for a request) the command
    is canceled, so a waiting exchange costs no processor time. */
class MidiCommunicationTask
{
public:
    /** Starts listening to the port layer; the task hears nothing that came before. */
    MidiCommunicationTask (CBWXMidi& midiToUse, int globalChannel);
    virtual ~MidiCommunicationTask() = default;

    /** The first queued message, in arrival order, whose kind is in the list;
        other messages are dropped. Kind Unknown when the time runs out, or at
        once when a port goes away (then getPortFailure() tells). */
    AnalyzedInformation waitForMessage (std::initializer_list<int> kinds, int timeoutMs);

    /** Why the last exchange could not happen at all: the request could not
        be sent, or a port went away (result codes); 0 when it could. */
    int getPortFailure() const noexcept { return portFailure; }

    int getChannel() const noexcept { return channel; }

protected:
    using ReplyCheck = std::function<bool (const AnalyzedInformation&)>;

    /** Whether a command's cancel ends the wait for the reply:
        a request may be given up at any time, a dump's answer is waited for,
        so that the synthesizer never holds half of what it was sent. */
    enum class OnCancel
    {
        stopWaiting,
        keepWaiting
    };

    /** Sends request while holding the port alone and waits for the first
        reply that the check accepts (Unknown when the time runs out, the
        wait was canceled, see wasCanceled(), or the port failed, see
        getPortFailure()). */
    AnalyzedInformation exchange (const std::vector<uint8_t>& request, const ReplyCheck& accepts, int timeoutMs,
                                  OnCancel onCancel);

    /** Sends a request and maps the reply: the dump of the expected kind that
        carries number gives 0 and is handed back in reply, Broken 8, Nak 5,
        nothing 3, a cancel while waiting 1, a port failure its own code. */
    int receiveDump (const std::vector<uint8_t>& request, int dumpKind, int number, AnalyzedInformation& reply);

    /** Sends a dump and maps the answer: Ack 0, Broken 8, Nak 6, nothing 3, a
        port failure its own code. */
    int transmitDump (const std::vector<uint8_t>& dump, int timeoutMs);

    /** Whether the last wait ended on a cancel. */
    bool wasCanceled() const noexcept { return canceled; }

    CBWXMidi& midi;
    const int channel;

private:
    AnalyzedInformation waitForReply (const ReplyCheck& accepts, int timeoutMs, OnCancel onCancel);

    int portFailure = 0;
    bool canceled = false;
    midi::MidiMessageQueue queue;
    // Declared after the queue, so that it stops listening before the queue goes.
    SysExQueueListener listener { midi, queue };

    JUCE_DECLARE_NON_COPYABLE (MidiCommunicationTask)
};
} // namespace x48061_midi
