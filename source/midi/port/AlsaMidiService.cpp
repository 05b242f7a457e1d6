/*
 * Offers the ports of an ALSA sequencer as MIDI inputs and outputs. Opening a port by its list
 * index yields a handle, and handles of the same port share one sequencer connection, made for the
 * first and dropped with the last. A reader thread hands incoming bytes to the started inputs and
 * reports ports that come and go. handleLock guards the handle maps, sendLock keeps outgoing
 * messages whole and listenerLock guards the listeners.
 */
#include "midi/port/AlsaMidiService.h"


#include <algorithm>
#include <atomic>

namespace midi
{
// One listener on a source port. The service's map holds a plain pointer to it, which the
// destructor takes out again, so the service must outlive its handles.
class AlsaMidiService::Input : public MidiServiceInput
{
public:
    Input (AlsaMidiService& ownerToUse, AlsaSequencer::Address sourceToUse, MidiByteConsumer& consumerToUse)
        : owner (ownerToUse), source (sourceToUse), consumer (consumerToUse)
    {
    }

    ~Input() override { owner.closeInput (*this); }

    bool start() override
    {
        const std::scoped_lock lock (owner.handleLock);
        // Bytes that arrive before this are not delivered to this handle, though the port is
        // already connected.
        started = true;
        return true;
    }

    bool stop() override
    {
        // Waits for a delivery in progress: nothing arrives after this.
        const std::scoped_lock lock (owner.handleLock);
        started = false;
        return true;
    }

    bool isGone() const override { return gone.load(); }

    AlsaMidiService& owner;
    const AlsaSequencer::Address source;
    MidiByteConsumer& consumer;
    bool started = false; // under handleLock
    // Atomic because the reader thread sets it while isGone reads it without a lock.
    std::atomic<bool> gone { false };
};

// The sending counterpart of Input, with the same rule that the service must outlive it. It needs
// no start: it can send as soon as it is opened.
class AlsaMidiService::Output : public MidiServiceOutput
{
public:
    Output (AlsaMidiService& ownerToUse, AlsaSequencer::Address destinationToUse)
        : owner (ownerToUse), destination (destinationToUse)
    {
    }

    ~Output() override { owner.closeOutput (*this); }

    bool send (std::span<const uint8_t> message) override { return owner.send (*this, message); }
    bool isGone() const override { return gone.load(); }

    AlsaMidiService& owner;
    const AlsaSequencer::Address destination;
    std::atomic<bool> gone { false };
};

//==============================================================================
AlsaMidiService::AlsaMidiService (std::unique_ptr<AlsaSequencer> sequencerToUse, const juce::String& clientName)
    : sequencer (std::move (sequencerToUse)), connected (sequencer->open (clientName))
{
    // Without a connection no thread runs and the port lists stay empty, so no port can be opened.
    // The thread starts in the body because it uses members that must be constructed first.
    if (connected)
        reader = std::thread ([this] { readEvents(); });
}

AlsaMidiService::~AlsaMidiService()
{
    if (reader.joinable())
    {
        // The reader's loop ends only when the sequencer's read returns false, so wake has to come
        // before join, which waits for that end.
        sequencer->wake();
        reader.join();
    }
}

juce::String AlsaMidiService::getDisplayName (const AlsaSequencer::Port& port)
{
    return port.clientName + ": " + port.portName;
}

std::vector<AlsaMidiService::ListedPort> AlsaMidiService::listPorts (bool listInputs)
{
    std::vector<ListedPort> listed;

    if (! connected)
        return listed;

    // Counts the ports listed so far under each name, so that equal names can be told apart. Ports
    // of the other direction are skipped before they count.
    std::map<juce::String, int> timesShown;

    for (const auto& port : sequencer->listPorts())
    {
        if (! (listInputs ? port.readable : port.writable))
            continue;

        auto name = getDisplayName (port);
        const auto shown = ++timesShown[name];

        // The first port keeps its plain name; a second "Synth: Port" becomes "Synth: Port (2)".
        if (shown > 1)
            name << " (" << shown << ")";

        MidiPortInfo info;
        info.name = name;
        // Client 128 with port 0 gives "128:0", which stays distinct even where display names are
        // equal.
        info.identifier = juce::String (port.address.client) + ":" + juce::String (port.address.port);
        listed.push_back ({ port.address, info });
    }

    return listed;
}

std::vector<MidiPortInfo> AlsaMidiService::getInputPorts()
{
    std::vector<MidiPortInfo> ports;

    for (const auto& port : listPorts (true))
        ports.push_back (port.info);

    return ports;
}

std::vector<MidiPortInfo> AlsaMidiService::getOutputPorts()
{
    std::vector<MidiPortInfo> ports;

    for (const auto& port : listPorts (false))
        ports.push_back (port.info);

    return ports;
}

std::unique_ptr<MidiServiceInput> AlsaMidiService::openInput (int index, MidiByteConsumer& consumer)
{
    // The index is looked up in a new list, built the same way as for getInputPorts, so it has to
    // match the ports present now.
    const auto ports = listPorts (true);

    if (! juce::isPositiveAndBelow (index, (int) ports.size()))
        return nullptr;

    const auto source = ports[(size_t) index].address;
    const std::scoped_lock lock (handleLock);
    // Creates an empty entry if the port has none yet, which is why a failed connection erases it
    // again.
    auto& handles = inputs[source];

    // One connection per port, however many handles listen to it.
    if (handles.empty() && ! sequencer->connectInput (source))
    {
        inputs.erase (source);
        return nullptr;
    }

    auto input = std::make_unique<Input> (*this, source, consumer);
    // Entered under handleLock, so the reader thread never walks the list while it changes.
    handles.push_back (input.get());
    return input;
}

// Called from the handle's destructor. Taking handleLock makes it wait for a delivery in progress,
// so the reader thread does not use the handle afterwards.
void AlsaMidiService::closeInput (Input& input)
{
    const std::scoped_lock lock (handleLock);
    const auto found = inputs.find (input.source);

    if (found == inputs.end())
        return;

    auto& handles = found->second;
    handles.erase (std::remove (handles.begin(), handles.end(), &input), handles.end());

    if (handles.empty())
    {
        // A port that has gone needs no disconnecting; only its entry is removed.
        if (! input.isGone())
            sequencer->disconnectInput (input.source);

        inputs.erase (found);
    }
}

std::unique_ptr<MidiServiceOutput> AlsaMidiService::openOutput (int index)
{
    const auto ports = listPorts (false);

    if (! juce::isPositiveAndBelow (index, (int) ports.size()))
        return nullptr;

    const auto destination = ports[(size_t) index].address;
    const std::scoped_lock lock (handleLock);
    // As in openInput, a missing entry is created here and erased if connecting fails.
    auto& handles = outputs[destination];

    // One connection per port, however many handles send to it.
    if (handles.empty() && ! sequencer->connectOutput (destination))
    {
        outputs.erase (destination);
        return nullptr;
    }

    auto output = std::make_unique<Output> (*this, destination);
    handles.push_back (output.get());
    return output;
}

void AlsaMidiService::closeOutput (Output& output)
{
    const std::scoped_lock lock (handleLock);
    const auto found = outputs.find (output.destination);

    if (found == outputs.end())
        return;

    auto& handles = found->second;
    // Removes this handle only; the connection stays while others still send to the port.
    handles.erase (std::remove (handles.begin(), handles.end(), &output), handles.end());

    if (handles.empty())
    {
        if (! output.isGone())
            sequencer->disconnectOutput (output.destination);

        outputs.erase (found);
    }
}

bool AlsaMidiService::send (const Output& output, std::span<const uint8_t> message)
{
    // The empty check also protects the front() call below.
    if (message.empty() || output.isGone())
        return false;

    // Held for the whole message, so that pieces of two SysEx messages from different threads
    // cannot mix.
    const std::scoped_lock lock (sendLock);

    // Only messages that begin with 0xF0 are split; others go out in a single call.
    if (message.front() != 0xF0)
        return sequencer->sendShortMessage (output.destination, message);

    // Each piece goes out as soon as the sequencer takes it: the kernel
    // paces the wire, nothing here waits on top of that.
    for (size_t start = 0; start < message.size(); start += AlsaSequencer::maxSysExEventBytes)
    {
        // The last piece takes what is left: with a limit of 256, a message of 600 bytes would go
        // as 256, 256 and 88.
        const auto length = std::min (AlsaSequencer::maxSysExEventBytes, message.size() - start);

        // A failure gives up the rest of the message, but the pieces before it have already been
        // handed over.
        if (! sequencer->sendSysExPiece (output.destination, message.subspan (start, length)))
            return false;
    }

    return true;
}

//==============================================================================
void AlsaMidiService::addListener (MidiServiceListener* listener)
{
    const std::scoped_lock lock (listenerLock);
    listeners.push_back (listener);
}

void AlsaMidiService::removeListener (MidiServiceListener* listener)
{
    const std::scoped_lock lock (listenerLock);
    // Removes one entry, so a listener added twice needs two calls; an unknown listener is
    // ignored.
    const auto found = std::find (listeners.begin(), listeners.end(), listener);

    if (found != listeners.end())
        listeners.erase (found);
}

void AlsaMidiService::readEvents()
{
    std::vector<AlsaSequencer::Event> events;

    while (sequencer->readEvents (events))
    {
        for (const auto& event : events)
            handleEvent (event);

        // The vector is reused for the next round, so handled events must be cleared.
        events.clear();
    }
}

void AlsaMidiService::handleEvent (const AlsaSequencer::Event& event)
{
    switch (event.type)
    {
        case AlsaSequencer::Event::Type::bytes:
        {
            // Held while the consumers run, so stop and closeInput cannot return in the middle of
            // a delivery. Every started handle of the port gets the same bytes.
            const std::scoped_lock lock (handleLock);
            const auto found = inputs.find (event.source);

            if (found != inputs.end())
                for (auto* input : found->second)
                    if (input->started)
                        input->consumer.handleIncomingBytes (event.bytes);

            return;
        }

        case AlsaSequencer::Event::Type::portStarted:
        {
            // Listeners are called on the reader thread with the lock held, so a removeListener
            // call from another thread waits until they have returned.
            const std::scoped_lock lock (listenerLock);

            for (auto* listener : listeners)
                listener->midiPortAppeared();

            return;
        }

        case AlsaSequencer::Event::Type::portExited:
        case AlsaSequencer::Event::Type::clientExited:
        {
            // Handles are marked before the listeners are told, so a listener that checks isGone
            // already sees the change. A client's exit uses port -1 to stand for all its ports.
            markGone (event.type == AlsaSequencer::Event::Type::portExited ? event.source
                                                                            : AlsaSequencer::Address { event.source.client, -1 });
            const std::scoped_lock lock (listenerLock);

            for (auto* listener : listeners)
                listener->midiPortGone();

            return;
        }
    }
}

void AlsaMidiService::markGone (AlsaSequencer::Address address)
{
    // A negative port matches each port of the client: { 128, -1 } covers 128:0 and 128:1, while {
    // 128, 1 } covers only the latter.
    const auto matches = [address] (AlsaSequencer::Address port)
    { return port.client == address.client && (address.port < 0 || port.port == address.port); };

    // Only the flags change here; the handles stay in the maps until their owners destroy them.
    const std::scoped_lock lock (handleLock);

    for (auto& [source, handles] : inputs)
        if (matches (source))
            for (auto* input : handles)
                input->gone = true;

    for (auto& [destination, handles] : outputs)
        if (matches (destination))
            for (auto* output : handles)
                output->gone = true;
}
} // namespace midi
