/*
 * Provides a MIDI service whose ports exist only in memory. Bytes given to deliver reach the
 * consumers of the started handles on that input, on the caller's thread, and a message sent to an
 * output reaches its receiver on the sender's thread. One lock guards the ports, the input handles
 * and their started flags; a second one covers receiver calls. Handles refer back to the service
 * without owning it, so it must outlive them.
 */
#include "midi/port/VirtualMidiService.h"

#include <algorithm>

namespace midi
{
struct VirtualMidiService::InputPort
{
    MidiPortInfo info;
    bool openFails = false;
    // Read at each start, so it also affects handles that are already open, whereas openFails only
    // affects later openings.
    bool startFails = false;
    // Not owned: openInput adds a handle and the handle's destructor takes it out.
    std::vector<Input*> handles;
};

struct VirtualMidiService::OutputPort
{
    MidiPortInfo info;
    bool openFails = false;
    // May be empty; messages sent to the port are then accepted and dropped.
    Receiver receiver;
};

class VirtualMidiService::Input : public MidiServiceInput
{
public:
    Input (VirtualMidiService& serviceToUse, int portIndex, MidiByteConsumer& consumerToUse)
        : service (serviceToUse), index (portIndex), consumer (consumerToUse)
    {
    }

    // Leaving the port's list needs the lock that deliver holds, so a delivery on another thread
    // finishes before the handle is gone.
    ~Input() override { service.closeInput (*this); }

    bool start() override
    {
        // A refused start leaves the flag as it was, so a handle that was already started goes on
        // receiving.
        if (! service.isStartable (*this))
            return false;

        service.setStarted (*this, true);
        return true;
    }

    bool stop() override
    {
        service.setStarted (*this, false);
        return true;
    }

    VirtualMidiService& service;
    const int index;
    MidiByteConsumer& consumer;
    bool started = false;
};

class VirtualMidiService::Output : public MidiServiceOutput
{
public:
    Output (VirtualMidiService& serviceToUse, int portIndex) : service (serviceToUse), index (portIndex) {}

    bool send (std::span<const uint8_t> message) override { return service.send (index, message); }

private:
    VirtualMidiService& service;
    const int index;
};

VirtualMidiService::VirtualMidiService() = default;

VirtualMidiService::~VirtualMidiService()
{
    // Open handles point at this service; they must all be gone by now.
    for ([[maybe_unused]] const auto& port : inputPorts)
        jassert (port->handles.empty());
}

int VirtualMidiService::addInputPort (const MidiPortInfo& info)
{
    const std::scoped_lock scoped (lock);
    inputPorts.push_back (std::make_unique<InputPort> (InputPort { info, false, false, {} }));
    return (int) inputPorts.size() - 1;
}

int VirtualMidiService::addOutputPort (const MidiPortInfo& info, Receiver receiver)
{
    const std::scoped_lock scoped (lock);
    // Each port is allocated separately, so the receiver address that send uses stays valid while
    // the list grows.
    outputPorts.push_back (std::make_unique<OutputPort> (OutputPort { info, false, std::move (receiver) }));
    return (int) outputPorts.size() - 1;
}

void VirtualMidiService::setReceiver (int outputIndex, Receiver receiver)
{
    // Holding the receiver lock waits for a receiver call on another thread to end before the
    // receiver is replaced. Both locks are acquired together without risk of deadlock against
    // send, which takes them one after the other.
    const std::scoped_lock scoped (receiverLock, lock);

    if (juce::isPositiveAndBelow (outputIndex, (int) outputPorts.size()))
        outputPorts[(size_t) outputIndex]->receiver = std::move (receiver);
}

bool VirtualMidiService::deliver (int inputIndex, std::span<const uint8_t> bytes, size_t chunkSize)
{
    const std::scoped_lock scoped (lock);

    if (! juce::isPositiveAndBelow (inputIndex, (int) inputPorts.size()))
        return false;

    bool delivered = false;
    // A chunk size of 0 passes the bytes in one piece. Otherwise the last chunk may be shorter: 7
    // bytes with a chunk size of 3 arrive as 3, 3 and 1.
    const auto step = chunkSize == 0 ? std::max<size_t> (bytes.size(), 1) : chunkSize;

    // Consumers are called with the lock held, and one handle gets all its chunks before the next
    // handle gets its first.
    for (auto* handle : inputPorts[(size_t) inputIndex]->handles)
    {
        if (! handle->started)
            continue;

        for (size_t start = 0; start < bytes.size(); start += step)
            handle->consumer.handleIncomingBytes (bytes.subspan (start, std::min (step, bytes.size() - start)));

        // Reports that a started handle was found, even if there were no bytes to pass.
        delivered = true;
    }

    return delivered;
}

void VirtualMidiService::setInputOpenFails (int inputIndex, bool fails)
{
    const std::scoped_lock scoped (lock);
    // Unlike setReceiver and deliver, which tolerate a bad index, this throws std::out_of_range.
    inputPorts.at ((size_t) inputIndex)->openFails = fails;
}

void VirtualMidiService::setOutputOpenFails (int outputIndex, bool fails)
{
    const std::scoped_lock scoped (lock);
    outputPorts.at ((size_t) outputIndex)->openFails = fails;
}

void VirtualMidiService::setInputStartFails (int inputIndex, bool fails)
{
    const std::scoped_lock scoped (lock);
    inputPorts.at ((size_t) inputIndex)->startFails = fails;
}

int VirtualMidiService::getNumOpenInputHandles (int inputIndex) const
{
    const std::scoped_lock scoped (lock);
    return (int) inputPorts.at ((size_t) inputIndex)->handles.size();
}

std::vector<MidiPortInfo> VirtualMidiService::getInputPorts()
{
    const std::scoped_lock scoped (lock);
    std::vector<MidiPortInfo> ports;

    for (const auto& port : inputPorts)
        ports.push_back (port->info);

    return ports;
}

std::vector<MidiPortInfo> VirtualMidiService::getOutputPorts()
{
    const std::scoped_lock scoped (lock);
    std::vector<MidiPortInfo> ports;

    for (const auto& port : outputPorts)
        ports.push_back (port->info);

    return ports;
}

std::unique_ptr<MidiServiceInput> VirtualMidiService::openInput (int index, MidiByteConsumer& consumer)
{
    const std::scoped_lock scoped (lock);

    if (! juce::isPositiveAndBelow (index, (int) inputPorts.size()) || inputPorts[(size_t) index]->openFails)
        return nullptr;

    auto input = std::make_unique<Input> (*this, index, consumer);
    // Listed from opening, so it counts as an open handle, but deliver skips it until it is
    // started.
    inputPorts[(size_t) index]->handles.push_back (input.get());
    return input;
}

std::unique_ptr<MidiServiceOutput> VirtualMidiService::openOutput (int index)
{
    const std::scoped_lock scoped (lock);

    if (! juce::isPositiveAndBelow (index, (int) outputPorts.size()) || outputPorts[(size_t) index]->openFails)
        return nullptr;

    return std::make_unique<Output> (*this, index);
}

bool VirtualMidiService::isStartable (const Input& input) const
{
    const std::scoped_lock scoped (lock);
    // The index needs no check here, because openInput checked it before creating the handle.
    return ! inputPorts[(size_t) input.index]->startFails;
}

void VirtualMidiService::setStarted (Input& input, bool started)
{
    const std::scoped_lock scoped (lock);
    input.started = started;
}

void VirtualMidiService::closeInput (Input& input)
{
    const std::scoped_lock scoped (lock);
    auto& handles = inputPorts[(size_t) input.index]->handles;
    handles.erase (std::remove (handles.begin(), handles.end(), &input), handles.end());
}

bool VirtualMidiService::send (int outputIndex, std::span<const uint8_t> message)
{
    // The receiver is called under its own lock only, so that it may answer at
    // once through an input, and so that it is never called after it was removed.
    const std::scoped_lock scopedReceiver (receiverLock);
    Receiver* receiver = nullptr;

    {
        const std::scoped_lock scoped (lock);
        // The pointer may be used after this lock is released, since setReceiver cannot change the
        // receiver while the receiver lock is held.
        receiver = &outputPorts[(size_t) outputIndex]->receiver;
    }

    if (*receiver)
        (*receiver) (message);

    return true;
}
} // namespace midi
