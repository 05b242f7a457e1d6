/*
 * Joins a MIDI input and output of a service to a list of listeners. Incoming bytes are copied
 * into a queue on the service's thread; the receive thread, which runs between Create() and
 * Destroy(), takes them out, cuts them into messages and calls the listeners. Completed SysEx
 * sends and ports that went away pass through the same queue, so these callbacks come from that
 * one thread as well. Sending itself happens on the caller's thread. Input, output, queue and
 * listeners each have a lock of their own, and a generation number ties queued bytes to the input
 * they came from.
 */
#include "midi/port/CBWXMidi.h"

#include "midi/port/MidiPortTrace.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/MidiTrafficTap.h"
#include "midi/port/VendorDriverIds.h"

#include <algorithm>

namespace
{
constexpr uint8_t sysExStart = 0xF0;
constexpr uint8_t sysExEnd = 0xF7;
constexpr uint8_t firstRealTime = 0xF8;

// Compares the whole name, case included, and gives the first match where several ports share it,
// or -1 for none.
template <typename Port>
int findPort (const std::vector<Port>& ports, const juce::String& name)
{
    for (size_t i = 0; i < ports.size(); ++i)
        if (ports[i].name == name)
            return (int) i;

    return -1;
}
} // namespace

//==============================================================================
class CBWXMidi::InputConsumer : public midi::MidiByteConsumer
{
public:
    // Carries the generation of the input it was made for, so that its bytes can be told from
    // those of an input opened later. The input handle calls it by reference, so it has to outlive
    // that handle.
    InputConsumer (CBWXMidi& ownerToUse, uint64_t generationToUse, const juce::String& portName)
        : owner (ownerToUse), generation (generationToUse), name (portName)
    {
    }

    void handleIncomingBytes (std::span<const uint8_t> bytes) override { owner.postBuffer (generation, name, bytes); }

private:
    CBWXMidi& owner;
    const uint64_t generation;
    const juce::String name;
};

/** Tells the receive thread when ports of the service went away, so that it
    can tell the listeners if one of ours was among them. */
class CBWXMidi::PortWatcher : public midi::MidiServiceListener
{
public:
    PortWatcher (CBWXMidi& ownerToUse, std::shared_ptr<midi::MidiService> serviceToWatch)
        : owner (ownerToUse), service (std::move (serviceToWatch))
    {
        service->addListener (this);
    }

    ~PortWatcher() override { service->removeListener (this); }

    // Runs on the service's side and just queues an event. It takes eventLock alone and so does
    // not wait for inputLock or outputLock, which MidiInClose() and MidiOutClose() hold while they
    // destroy a watcher.
    void midiPortGone() override { owner.postEvent ({ ReceiveEvent::Type::portGone, 0, {}, 0, {} }); }

private:
    CBWXMidi& owner;
    // Shared, so that the service still exists when the destructor takes the listener off.
    const std::shared_ptr<midi::MidiService> service;
};

// Holds no logic of its own; the loop and its state belong to the owner, which therefore has to
// wait for the thread's end before it goes away.
class CBWXMidi::ReceiveThread : public juce::Thread
{
public:
    explicit ReceiveThread (CBWXMidi& ownerToUse) : juce::Thread ("CBWXMidi receive"), owner (ownerToUse) {}

    void run() override { owner.runReceiveLoop(); }

private:
    CBWXMidi& owner;
};

//==============================================================================
CBWXMidi::CBWXMidi() = default;

CBWXMidi::CBWXMidi (std::shared_ptr<midi::MidiService> service) : fixedService (std::move (service))
{
}

// The ports close first, so that no new bytes are queued by them while Destroy() waits for the
// thread.
CBWXMidi::~CBWXMidi()
{
    MidiOutClose();
    MidiInClose();
    Destroy();
}

// A service given at construction wins. Without one the registry is asked at every call, so the
// answer can change; an open port keeps the service it was opened with in inputService or
// outputService.
std::shared_ptr<midi::MidiService> CBWXMidi::getService() const
{
    return fixedService != nullptr ? fixedService : midi::MidiServiceRegistry::getActiveService();
}

//==============================================================================
bool CBWXMidi::Create (const juce::String&)
{
    if (thread != nullptr)
        return true;

    thread = std::make_unique<ReceiveThread> (*this);

    if (! thread->startThread (juce::Thread::Priority::highest))
    {
        // thread also serves as the "running" mark, so it has to be empty again for a later
        // Create() to try anew.
        thread.reset();
        midi::MidiPortTrace::trace ("CBWXMidi::Create() - %s", "Faild to create thread.");
        return false;
    }

    return true;
}

// The stop event goes to the end of the queue, so events already waiting are handled first. The
// wait has no time limit: called from a listener's callback on the receive thread, it would wait
// for itself.
bool CBWXMidi::Destroy()
{
    if (thread != nullptr)
    {
        postEvent ({ ReceiveEvent::Type::stop, 0, {}, 0, {} });
        thread->waitForThreadToExit (-1);
        thread.reset();

        // Events queued behind the stop would otherwise reach the next thread, and their bytes
        // would go on counting against receiveCapacity.
        const std::scoped_lock lock (eventLock);
        events.clear();
        queuedBytes = 0;
    }

    return true;
}

// Has no size limit, unlike postBuffer(), so a stop gets through even when the buffers are used
// up.
void CBWXMidi::postEvent (ReceiveEvent event)
{
    {
        const std::scoped_lock lock (eventLock);
        events.push_back (std::move (event));
    }

    eventArrived.notify_one();
}

// Cuts the bytes into chunks of at most bufferSize; if that were 1000, 2500 bytes would be queued
// as 1000, 1000 and 500. When a chunk would take the waiting bytes over receiveCapacity, it and
// the rest of this call are dropped, while chunks queued before it stay.
void CBWXMidi::postBuffer (uint64_t generation, const juce::String& inputName, std::span<const uint8_t> bytes)
{
    for (size_t start = 0; start < bytes.size(); start += bufferSize)
    {
        const auto chunk = bytes.subspan (start, std::min<size_t> (bufferSize, bytes.size() - start));

        {
            const std::scoped_lock lock (eventLock);

            if (queuedBytes + chunk.size() > receiveCapacity)
            {
                midi::MidiPortTrace::trace ("CBWXMidi::MidiInProc() - %s", "No receive buffer left.");
                return;
            }

            queuedBytes += chunk.size();
            events.push_back ({ ReceiveEvent::Type::buffer, generation, { chunk.begin(), chunk.end() }, 0, inputName });
        }

        eventArrived.notify_one();
    }
}

void CBWXMidi::runReceiveLoop()
{
    for (;;)
    {
        ReceiveEvent event;

        {
            std::unique_lock lock (eventLock);
            // The condition is checked before waiting too, so an event posted before the thread
            // got here is not missed.
            eventArrived.wait (lock, [this] { return ! events.empty(); });
            event = std::move (events.front());
            events.pop_front();

            // Only waiting bytes count against the capacity; the buffer being handled has already
            // made room for a new one.
            if (event.type == ReceiveEvent::Type::buffer)
                queuedBytes -= event.bytes.size();
        }

        // Called without eventLock, so that bytes can be queued while listeners are at work.
        if (! handleEvent (event))
            return;
    }
}

// Runs on the receive thread alone; false ends its loop. The parser's state (sysEx and the parsed
// generation and name) is touched from here and needs no lock for that reason.
bool CBWXMidi::handleEvent (ReceiveEvent& event)
{
    switch (event.type)
    {
        case ReceiveEvent::Type::buffer:
            // Buffers of an input that has been closed since are dropped.
            if (event.inputGeneration != openInputGeneration.load())
                return true;

            if (event.inputGeneration != parsedInputGeneration)
            {
                // An unfinished SysEx of the input before must not be continued with bytes of the
                // new one.
                sysEx.discard();
                parsedInputGeneration = event.inputGeneration;
                parsedInputName = event.inputName;
            }

            if (! event.bytes.empty())
                parseBuffer (event.bytes.data(), event.bytes.size());

            return true;

        case ReceiveEvent::Type::sendComplete:
            deliverSendComplete (event.sentLength);
            return true;

        case ReceiveEvent::Type::portGone:
            // The service reports that some port went away, not which one, so our own handles are
            // asked. With input and output both open there are two watchers and so two events, and
            // listeners may hear of it twice.
            if (IsPortGone())
                deliverPortGone();

            return true;

        case ReceiveEvent::Type::stop:
            return false;
    }

    return true;
}

//==============================================================================
int CBWXMidi::GetShortMessageLength (uint8_t status) noexcept
{
    if ((status >= 0xC0 && status <= 0xDF) || status == 0xF1 || status == 0xF3)
        return 2;

    if (status >= 0xF8)
        return 1;

    return 3;
}

// Collects a SysEx across any number of buffers, while a short message has to be whole within one.
// For F0 01 F8 02 F7 listeners first get F8 as a short message and then F0 01 02 F7 as the SysEx.
void CBWXMidi::parseBuffer (const uint8_t* data, size_t count)
{
    size_t index = 0;
    // Stays 0 when the SysEx began in an earlier buffer, so that all of this one counts. In 90 3C
    // 40 F0 01 it becomes 3, and 2 bytes are reported at the end.
    size_t sysExModeStart = 0; // where this buffer's bytes began to go to the SysEx

    while (index < count)
    {
        const auto byte = data[index];

        if (! sysEx.inSysEx)
        {
            if (byte < 0x80)
            {
                ++index; // a data byte without a status byte
            }
            else if (byte == sysExStart)
            {
                sysExModeStart = index;
                sysEx.start();
                sysEx.append (byte);
                ++index;
            }
            else
            {
                const auto length = (size_t) GetShortMessageLength (byte);

                if (count - index < length)
                    return; // an incomplete short message at the end is dropped

                deliverShort (data + index, length);
                index += length;
            }

            continue;
        }

        if (byte < 0x80)
        {
            sysEx.append (byte);
            ++index;
        }
        else if (byte >= firstRealTime)
        {
            // MIDI lets every real-time byte (clock, start, active sensing, ...)
            // appear inside a SysEx message without ending it: each goes out
            // on its own and is not collected.
            deliverShort (data + index, 1);
            ++index;
        }
        else if (byte == sysExEnd)
        {
            sysEx.append (byte);
            sysEx.inSysEx = false;
            ++index;
            deliverSysExEnd ((unsigned int) index, data);
            // Has to come after the delivery, which reads the collected bytes.
            sysEx.discard();
        }
        else
        {
            // Any other status byte ends the unfinished message, which is lost;
            // the byte is read again as the start of a message of its own.
            sysEx.discard();
        }
    }

    // The message goes on in a later buffer; listeners hear of the progress meanwhile.
    if (sysEx.inSysEx)
        deliverSysExData ((unsigned int) (count - sysExModeStart), data);
}

// The traffic tap sees the message before the listeners do, so an answer that a listener sends is
// not shown ahead of it. The lock is held during the callbacks: RemoveListener() on another thread
// returns only when none is running.
void CBWXMidi::deliverShort (const uint8_t* data, size_t length)
{
    const CBWXMidiMessage message (data, length);
    midi::MidiTrafficTap::report (midi::MidiTrafficEvent::Direction::received, parsedInputName, message.GetSpan());
    const std::scoped_lock lock (listenerLock);

    for (auto* listener : listeners)
        listener->OnShortMessage (*this, message);
}

void CBWXMidi::deliverSysExEnd (unsigned int consumed, const uint8_t* buffer)
{
    // A message that did not fit the collection is incomplete, so neither the tap nor the
    // listeners get it.
    if (sysEx.overflowed)
        return;

    const CBWXMidiMessage message (sysEx.bytes.data(), sysEx.bytes.size());
    midi::MidiTrafficTap::report (midi::MidiTrafficEvent::Direction::received, parsedInputName, message.GetSpan());
    const std::scoped_lock lock (listenerLock);

    for (auto* listener : listeners)
    {
        listener->OnSysExData (*this, consumed, buffer);
        listener->OnSysExMessage (*this, message);
    }
}

void CBWXMidi::deliverSysExData (unsigned int count, const uint8_t* buffer)
{
    const std::scoped_lock lock (listenerLock);

    for (auto* listener : listeners)
        listener->OnSysExData (*this, count, buffer);
}

void CBWXMidi::deliverSendComplete (unsigned int length)
{
    const std::scoped_lock lock (listenerLock);

    for (auto* listener : listeners)
        listener->OnSendComplete (*this, length);
}

void CBWXMidi::deliverPortGone()
{
    const std::scoped_lock lock (listenerLock);

    for (auto* listener : listeners)
        listener->OnPortGone (*this);
}

//==============================================================================
bool CBWXMidi::MidiInOpen (int index)
{
    const std::scoped_lock lock (inputLock);

    if (inputHandle != nullptr)
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiInOpen() - %s", "MIDI IN already opened.");
        return false;
    }

    const auto service = getService();
    const auto ports = service->getInputPorts();

    if (! juce::isPositiveAndBelow (index, (int) ports.size()))
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiInOpen() - %s", "Not found MIDI IN device.");
        return false;
    }

    const auto generation = nextInputGeneration++;
    // Made before the handle, which needs it, and so destroyed after the handle when the function
    // returns early.
    auto consumer = std::make_unique<InputConsumer> (*this, generation, ports[(size_t) index].name);
    auto handle = service->openInput (index, *consumer);

    if (handle == nullptr)
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiInOpen() - %s", "Faild to midiInOpen()");
        return false;
    }

    // Has to be set before start(): bytes may arrive at once, and handleEvent() drops those whose
    // generation is not the open one.
    openInputGeneration = generation;

    if (! handle->start())
    {
        openInputGeneration = 0;
        handle.reset();
        midi::MidiPortTrace::trace ("CBWXMidi::MidiInOpen() - %s", "Faild to midiInStart()");
        return false;
    }

    inputService = service;
    inputConsumer = std::move (consumer);
    inputHandle = std::move (handle);
    inputWatcher = std::make_unique<PortWatcher> (*this, service);
    inputIndex = index;
    // Where the service gives no identifier, the name takes its place.
    inputIdentifier = ports[(size_t) index].identifier.isNotEmpty() ? ports[(size_t) index].identifier
                                                                    : ports[(size_t) index].name;
    return true;
}

bool CBWXMidi::MidiInOpen (const juce::String& name)
{
    // Where names repeat, this opens the first port of that name.
    const auto index = findPort (getService()->getInputPorts(), name);

    if (index < 0)
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiInOpen() - %s", "Not found MIDI IN device.");
        return false;
    }

    return MidiInOpen (index);
}

void CBWXMidi::MidiInClose()
{
    const std::scoped_lock lock (inputLock);

    if (inputHandle == nullptr)
        return;

    inputIndex = -1;

    if (! inputHandle->stop())
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiInClose() - %s", "Faild to midiInStop()");
        return;
    }

    // From here on, buffers of this input that still wait in the queue are dropped by
    // handleEvent().
    openInputGeneration = 0;
    inputWatcher.reset();
    inputIdentifier.clear();
    // The order matters: the handle refers to the consumer, so it goes first, and the service is
    // let go last.
    inputHandle.reset();
    inputConsumer.reset();
    inputService.reset();
}

bool CBWXMidi::MidiOutOpen (int index)
{
    const std::scoped_lock lock (outputLock);

    if (outputHandle != nullptr)
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiOutOpen() - %s", "MIDI OUT already opened.");
        return false;
    }

    const auto service = getService();
    const auto ports = service->getOutputPorts();

    if (! juce::isPositiveAndBelow (index, (int) ports.size()))
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiOutOpen() - %s", "Not found MIDI OUT device.");
        return false;
    }

    // Stored straight away, as a failed open gives null, which is the same as closed.
    outputHandle = service->openOutput (index);

    if (outputHandle == nullptr)
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiOutOpen() - %s", "Faild to midiOutOpen()");
        return false;
    }

    outputService = service;
    outputWatcher = std::make_unique<PortWatcher> (*this, service);
    outputIndex = index;
    outputName = ports[(size_t) index].name;
    outputIdentifier = ports[(size_t) index].identifier.isNotEmpty() ? ports[(size_t) index].identifier : outputName;
    return true;
}

bool CBWXMidi::MidiOutOpen (const juce::String& name)
{
    const auto index = findPort (getService()->getOutputPorts(), name);

    if (index < 0)
    {
        midi::MidiPortTrace::trace ("CBWXMidi::MidiOutOpen() - %s", "Not found MIDI OUT device.");
        return false;
    }

    return MidiOutOpen (index);
}

// Waits for a send that is under way, since sending holds outputLock too; the handle cannot vanish
// in the middle of a message.
void CBWXMidi::MidiOutClose()
{
    const std::scoped_lock lock (outputLock);

    if (outputHandle == nullptr)
        return;

    outputIndex = -1;
    outputName.clear();
    outputIdentifier.clear();
    outputWatcher.reset();
    outputHandle.reset();
    outputService.reset();
}

bool CBWXMidi::IsInputOpen() const
{
    const std::scoped_lock lock (inputLock);
    return inputHandle != nullptr;
}

bool CBWXMidi::IsOutputOpen() const
{
    const std::scoped_lock lock (outputLock);
    return outputHandle != nullptr;
}

int CBWXMidi::GetInputIndex() const
{
    const std::scoped_lock lock (inputLock);
    return inputIndex;
}

int CBWXMidi::GetOutputIndex() const
{
    const std::scoped_lock lock (outputLock);
    return outputIndex;
}

juce::String CBWXMidi::GetInputIdentifier() const
{
    const std::scoped_lock lock (inputLock);
    return inputIdentifier;
}

juce::String CBWXMidi::GetOutputIdentifier() const
{
    const std::scoped_lock lock (outputLock);
    return outputIdentifier;
}

// True when either open port has gone; a closed one does not count. The two locks are taken one
// after the other and never held together.
bool CBWXMidi::IsPortGone() const
{
    {
        const std::scoped_lock lock (inputLock);

        if (inputHandle != nullptr && inputHandle->isGone())
            return true;
    }

    const std::scoped_lock lock (outputLock);
    return outputHandle != nullptr && outputHandle->isGone();
}

//==============================================================================
bool CBWXMidi::Send (const CBWXMidiMessage& message)
{
    if (! message.IsSysEx())
        return SendShort (message.GetStatus(), message.GetData1(), message.GetData2());

    {
        const std::scoped_lock lock (outputLock);

        if (outputHandle == nullptr)
            return false;

        // Shown before it goes, so that an answer is never shown before its request.
        midi::MidiTrafficTap::report (midi::MidiTrafficEvent::Direction::sent, outputName, message.GetSpan());

        if (! outputHandle->send (message.GetSpan()))
        {
            midi::MidiPortTrace::trace ("CBWXMidi::Out() - %s", "Faild to midiOutLongMsg()");
            return false;
        }
    }

    // Queued after outputLock is free and delivered by the receive thread, so OnSendComplete does
    // not run inside Send(). Only SysEx messages cause it.
    postEvent ({ ReceiveEvent::Type::sendComplete, 0, {}, message.GetLength(), {} });
    return true;
}

bool CBWXMidi::SendShort (uint8_t status, uint8_t data1, uint8_t data2)
{
    const std::scoped_lock lock (outputLock);

    if (outputHandle == nullptr)
        return false;

    // A status of 0 (what a meta message turns into) is nothing to send.
    if (status >= 0x80)
    {
        const uint8_t bytes[] = { status, data1, data2 };
        // Cuts off the data bytes that the status does not use: C0 05 00 goes out as C0 05.
        const std::span<const uint8_t> message { bytes, (size_t) GetShortMessageLength (status) };
        midi::MidiTrafficTap::report (midi::MidiTrafficEvent::Direction::sent, outputName, message);
        outputHandle->send (message);
    }

    return true;
}

//==============================================================================
void CBWXMidi::AddListener (CBWXMidiListener* listener)
{
    const std::scoped_lock lock (listenerLock);
    // The pointer is not owned, so the listener has to be removed before it is destroyed. One
    // added twice is called twice, and each RemoveListener() takes out one entry.
    listeners.push_back (listener);
}

void CBWXMidi::RemoveListener (CBWXMidiListener* listener)
{
    const std::scoped_lock lock (listenerLock);
    const auto found = std::find (listeners.begin(), listeners.end(), listener);

    if (found != listeners.end())
        listeners.erase (found);
}

//==============================================================================
int CBWXMidi::GetNumInputs() const { return (int) getService()->getInputPorts().size(); }
int CBWXMidi::GetNumOutputs() const { return (int) getService()->getOutputPorts().size(); }

// The list is fetched anew at each call, so an index fits only as long as the ports stay the same.
// A negative or too large one gives an empty name.
juce::String CBWXMidi::GetInputName (int index) const
{
    const auto ports = getService()->getInputPorts();
    return juce::isPositiveAndBelow (index, (int) ports.size()) ? ports[(size_t) index].name : juce::String();
}

juce::String CBWXMidi::GetOutputName (int index) const
{
    const auto ports = getService()->getOutputPorts();
    return juce::isPositiveAndBelow (index, (int) ports.size()) ? ports[(size_t) index].name : juce::String();
}

// Where this is false, as with AlsaMidiService, a false from the two checks below does not mean
// that the port belongs to another driver.
bool CBWXMidi::CanIdentifyVendorDriver() const
{
    return getService()->reportsDriverIdentifiers();
}

bool CBWXMidi::IsVendorDriverInput (int index) const
{
    const auto ports = getService()->getInputPorts();
    return juce::isPositiveAndBelow (index, (int) ports.size())
           && ports[(size_t) index].manufacturerId == midi::VendorDriverIds::manufacturerId
           && ports[(size_t) index].productId == midi::VendorDriverIds::inputProductId;
}

// The driver has different product numbers for its two directions, so an input's number does not
// match here. An index out of range gives false.
bool CBWXMidi::IsVendorDriverOutput (int index) const
{
    const auto ports = getService()->getOutputPorts();
    return juce::isPositiveAndBelow (index, (int) ports.size())
           && ports[(size_t) index].manufacturerId == midi::VendorDriverIds::manufacturerId
           && ports[(size_t) index].productId == midi::VendorDriverIds::outputProductId;
}
