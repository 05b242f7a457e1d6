#pragma once

#include "midi/port/CBWXMidiListener.h"
#include "midi/port/CBWXMidiMessage.h"
#include "midi/port/CSysExBuffer.h"
#include "midi/port/MidiService.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

/** The port layer: at most one open MIDI input and one open MIDI output of the
    MIDI service, a receive thread that cuts the incoming bytes into messages
    (reassembling System Exclusive messages that arrive in several chunks), and
    listeners that get every message on that thread. Knows nothing of any
    synthesizer.

    Incoming bytes reach the receive thread as receive buffers of at most
    bufferSize bytes; at most receiveCapacity bytes (the pool of
    numReceiveBuffers full buffers) wait at a time, more are dropped as a
    service whose buffers ran dry would. Ports are opened on the
    service given at construction, or else on the service active in
    midi::MidiServiceRegistry at the moment of opening. */
class CBWXMidi
{
public:
    static constexpr int bufferSize = 2048;
    static constexpr int numReceiveBuffers = 128;
    static constexpr size_t receiveCapacity = (size_t) numReceiveBuffers * bufferSize;

    CBWXMidi();
    explicit CBWXMidi (std::shared_ptr<midi::MidiService> service);
    virtual ~CBWXMidi();

    /** Starts the receive thread; the name is not used further. False when the
        thread could not start (nothing would then be received); calling it
        again tries again. */
    virtual bool Create (const juce::String& threadName);
    /** Held by whoever sends a request and waits for its reply: exchanges on
        this port run one at a time, so that every reply reaches the exchange
        that asked for it. */
    std::mutex& GetExchangeLock() noexcept { return exchangeLock; }
    /** Returns once the message being handed to the listeners, if any, has
        reached every one of them: a listener that clears its queue afterwards
        cannot be handed that message later. */
    void WaitForDelivery() { const std::scoped_lock lock (listenerLock); }

    /** Stops the receive thread after it has handled what was queued. Always true. */
    virtual bool Destroy();

    bool MidiInOpen (int index);
    bool MidiInOpen (const juce::String& name);
    void MidiInClose();
    bool MidiOutOpen (int index);
    bool MidiOutOpen (const juce::String& name);
    void MidiOutClose();

    bool IsInputOpen() const;
    bool IsOutputOpen() const;
    int GetInputIndex() const;
    int GetOutputIndex() const;
    /** What tells the open port apart from every other port of the machine
        while it exists (on the ALSA sequencer "client:port"; the name where
        the service has nothing better); empty when closed. */
    juce::String GetInputIdentifier() const;
    juce::String GetOutputIdentifier() const;
    /** The open input or output port went away; listeners heard OnPortGone.
        Stays so until the ports are closed. */
    bool IsPortGone() const;

    /** A System Exclusive message goes out whole, anything else as one short
        message. Never waits for the transmission. */
    bool Send (const CBWXMidiMessage& message);
    /** False when the output is closed. */
    bool SendShort (uint8_t status, uint8_t data1, uint8_t data2);

    void AddListener (CBWXMidiListener* listener);
    /** Takes out the first matching entry; waits for a delivery in progress. */
    void RemoveListener (CBWXMidiListener* listener);

    int GetNumInputs() const;
    int GetNumOutputs() const;
    juce::String GetInputName (int index) const;
    juce::String GetOutputName (int index) const;
    /** The port belongs to the maker's own USB-MIDI driver (manufacturer 55,
        product 5 for inputs and 6 for outputs). */
    bool IsVendorDriverInput (int index) const;
    /** False when the service cannot tell drivers apart (then the two checks
        above are always false and mean nothing). */
    bool CanIdentifyVendorDriver() const;
    bool IsVendorDriverOutput (int index) const;

    /** Bytes of a short message starting with this status byte. */
    static int GetShortMessageLength (uint8_t status) noexcept;

private:
    struct ReceiveEvent
    {
        enum class Type { buffer, sendComplete, portGone, stop };

        Type type = Type::stop;
        uint64_t inputGeneration = 0;
        std::vector<uint8_t> bytes;
        unsigned int sentLength = 0;
        juce::String inputName; // the port the bytes came from, for the traffic tap
    };

    class InputConsumer;
    class PortWatcher;
    class ReceiveThread;

    std::shared_ptr<midi::MidiService> getService() const;
    void postBuffer (uint64_t generation, const juce::String& inputName, std::span<const uint8_t> bytes);
    void postEvent (ReceiveEvent event);
    void runReceiveLoop();
    bool handleEvent (ReceiveEvent& event);
    void parseBuffer (const uint8_t* data, size_t count);
    void deliverShort (const uint8_t* data, size_t length);
    void deliverSysExEnd (unsigned int consumed, const uint8_t* buffer);
    void deliverSysExData (unsigned int count, const uint8_t* buffer);
    void deliverSendComplete (unsigned int length);
    void deliverPortGone();
    bool sendBytes (std::span<const uint8_t> bytes);

    const std::shared_ptr<midi::MidiService> fixedService;

    // Listener list; held during every delivery.
    std::recursive_mutex listenerLock;
    std::vector<CBWXMidiListener*> listeners;

    // Input side, opened and closed by the caller's thread.
    mutable std::mutex inputLock;
    std::shared_ptr<midi::MidiService> inputService; // outlives the handle opened on it
    std::unique_ptr<InputConsumer> inputConsumer;
    std::unique_ptr<midi::MidiServiceInput> inputHandle;
    std::unique_ptr<PortWatcher> inputWatcher;
    int inputIndex = -1;
    juce::String inputIdentifier;
    // Buffers carry the generation of the opening they came from; the receive
    // thread drops buffers of a closed input and starts reassembly afresh for
    // every new opening.
    std::atomic<uint64_t> openInputGeneration { 0 };
    uint64_t nextInputGeneration = 1;

    // Output side; sends may come from any thread.
    mutable std::mutex outputLock;
    std::shared_ptr<midi::MidiService> outputService; // outlives the handle opened on it
    std::unique_ptr<midi::MidiServiceOutput> outputHandle;
    std::unique_ptr<PortWatcher> outputWatcher;
    int outputIndex = -1;
    juce::String outputName;
    juce::String outputIdentifier;

    // Receive thread and its event queue.
    std::mutex eventLock;
    std::mutex exchangeLock;
    std::condition_variable eventArrived;
    std::deque<ReceiveEvent> events;
    size_t queuedBytes = 0;
    std::unique_ptr<ReceiveThread> thread; // loops until it handles the stop event

    // Touched by the receive thread only.
    CSysExBuffer sysEx;
    uint64_t parsedInputGeneration = 0;
    juce::String parsedInputName;

    JUCE_DECLARE_NON_COPYABLE (CBWXMidi)
};
