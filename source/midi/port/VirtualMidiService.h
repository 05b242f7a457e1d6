#pragma once

#include "midi/port/MidiService.h"

#include <functional>
#include <mutex>
#include <set>

namespace midi
{
/** MIDI ports inside the process, without the operating system. An input port
    carries bytes put in with deliver() to every handle that has it open and
    started; an output port hands every message sent through it to the port's
    receiver. deliver() can cut the byte stream into chunks of any size, so that
    the reassembly of messages across chunks can be exercised. Thread-safe:
    deliveries, sends and opening or closing handles may happen on any thread,
    and no byte reaches a consumer after its handle was stopped or deleted. */
class VirtualMidiService : public MidiService
{
public:
    using Receiver = std::function<void (std::span<const uint8_t>)>;

    VirtualMidiService();
    ~VirtualMidiService() override;

    /** Adds an input port at the end of the input list; returns its index. */
    int addInputPort (const MidiPortInfo& info);
    /** Adds an output port at the end of the output list; returns its index. */
    int addOutputPort (const MidiPortInfo& info, Receiver receiver = {});
    /** Replaces (or with an empty function removes) the receiver of an output. */
    void setReceiver (int outputIndex, Receiver receiver);

    /** Delivers the bytes to the open, started handles of the input port, in
        chunks of chunkSize bytes (0: as one chunk). False when no handle took
        them. */
    bool deliver (int inputIndex, std::span<const uint8_t> bytes, size_t chunkSize = 0);

    /** Makes opening the port fail, as a busy or vanished port would. */
    void setInputOpenFails (int inputIndex, bool fails);
    void setOutputOpenFails (int outputIndex, bool fails);
    /** Makes starting an opened input fail. */
    void setInputStartFails (int inputIndex, bool fails);

    /** How many handles have the input port open (started or not). */
    int getNumOpenInputHandles (int inputIndex) const;

    bool reportsDriverIdentifiers() const override { return true; }
    std::vector<MidiPortInfo> getInputPorts() override;
    std::vector<MidiPortInfo> getOutputPorts() override;
    std::unique_ptr<MidiServiceInput> openInput (int index, MidiByteConsumer& consumer) override;
    std::unique_ptr<MidiServiceOutput> openOutput (int index) override;

private:
    class Input;
    class Output;
    struct InputPort;
    struct OutputPort;

    bool isStartable (const Input& input) const;
    void setStarted (Input& input, bool started);
    void closeInput (Input& input);
    bool send (int outputIndex, std::span<const uint8_t> message);

    std::recursive_mutex receiverLock;
    mutable std::recursive_mutex lock;
    std::vector<std::unique_ptr<InputPort>> inputPorts;
    std::vector<std::unique_ptr<OutputPort>> outputPorts;
};
} // namespace midi
