#pragma once

#include "midi/AnalyzedInformation.h"
#include "midi/SysExQueueListener.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/MidiMessageQueue.h"

#include <initializer_list>
#include <vector>

namespace x48061_midi
{
/** One message exchange with the synthesizer: it sends one request or dump and
    waits a fixed time for the first reply of an expected kind. It holds the
    port's exchange lock from the request to the reply, so that exchanges of
    other threads (live transmissions) neither send in between nor take its
    reply. Waiting blocks until a message arrives or the time is up, so a
    waiting exchange costs no processor time. */
class MidiCommunicationTask
{
public:
    /** Starts listening to the port layer; the task hears nothing that came before. */
    MidiCommunicationTask (CBWXMidi& midiToUse, int globalChannel);
    virtual ~MidiCommunicationTask() = default;

    /** The first queued message, in arrival order, whose kind is in the list;
        other messages are dropped. Kind Unknown when the time runs out. */
    AnalyzedInformation waitForMessage (std::initializer_list<int> kinds, int timeoutMs);

    int getChannel() const noexcept { return channel; }

protected:
    /** Sends request while holding the port alone and waits for the first
        reply of one of the kinds (Unknown when the time runs out). */
    AnalyzedInformation exchange (const std::vector<uint8_t>& request, std::initializer_list<int> kinds, int timeoutMs);

    /** Sends a request and maps the reply: a dump of the expected kind gives 0
        and is handed back in reply, Broken 8, Nak 5, nothing 3. */
    int receiveDump (const std::vector<uint8_t>& request, int dumpKind, AnalyzedInformation& reply);

    /** Sends a dump and maps the answer: Ack 0, Broken 8, Nak 6, nothing 3. */
    int transmitDump (const std::vector<uint8_t>& dump, int timeoutMs);

    CBWXMidi& midi;
    const int channel;

private:
    midi::MidiMessageQueue queue;
    // Declared after the queue, so that it stops listening before the queue goes.
    SysExQueueListener listener { midi, queue };

    JUCE_DECLARE_NON_COPYABLE (MidiCommunicationTask)
};
} // namespace x48061_midi
