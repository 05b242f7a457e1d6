#pragma once

#include "data/library/ListenerHolder.h"
#include "midi/discovery/MidiDeviceScannerListener.h"
#include "midi/port/MidiService.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace midi
{
/** Finds the synthesizer: opens every MIDI port of the machine, sends the
    device search request on every output and takes the first valid reply on
    any input. The input it came in on and the output named by its echo byte
    are the ports found. Ports are enumerated and opened through the active
    MIDI service, so their indices agree with the port layer's. */
class MidiDeviceScanner : public ListenerHolder<MidiDeviceScannerListener>,
                          public juce::Thread,
                          public juce::AsyncUpdater
{
public:
    static constexpr int defaultTimeoutMs = 1500;
    /** The pause before the ports are listed, and before they are closed
        after the search. */
    static constexpr int settleMs = 100;
    /** The pause between opening the ports and sending the search. */
    static constexpr int startDelayMs = 100;

    MidiDeviceScanner();
    ~MidiDeviceScanner() override;

    // Both bases take listeners; the argument type picks the list.
    using juce::Thread::addListener;
    using juce::Thread::removeListener;
    using ListenerHolder<MidiDeviceScannerListener>::addListener;
    using ListenerHolder<MidiDeviceScannerListener>::removeListener;

    /** What a reply must carry; memberId -1 accepts any member. */
    void setIdentifiers (int newProductId, int newMemberId) noexcept;
    void setTimeout (int milliseconds) noexcept { timeoutMs = milliseconds; }

    void closeAllPorts();

    bool isFound() const;
    int getFoundInput() const;
    int getFoundOutput() const;
    /** How long after the search requests went out the reply came; -1 when none did. */
    double getReplyMs() const;
    /** The found ports' identifiers (MidiPortInfo::identifier) as listed when
        the scan ran; empty before a reply, or where the service gives none. */
    juce::String getFoundInputIdentifier() const;
    juce::String getFoundOutputIdentifier() const;

    int getNumOpenInputs() const noexcept { return (int) inputs.size(); }
    int getNumOpenOutputs() const noexcept { return (int) outputs.size(); }

private:
    class InputReceiver;

    struct OpenInput
    {
        int index;
        std::unique_ptr<InputReceiver> receiver;
        std::unique_ptr<MidiServiceInput> handle;
    };

    struct OpenOutput
    {
        int index;
        std::unique_ptr<MidiServiceOutput> handle;
        juce::String name;
    };

    /** Opens every input and output port; false when there is no input or no
        output port. Ports that cannot be opened are skipped. */
    bool openAllPorts();

    /** One scan, when the thread is started: the ports are opened, searched
        and then handed back to the message thread, which closes them. With
        no port to search, the scan ends keeping the previous result. */
    void run() override;
    void handleAsyncUpdate() override;

    /** A complete SysEx message arrived on the input opened under inputIndex. */
    void handleIncomingMessage (int inputIndex, std::span<const uint8_t> message);

    std::shared_ptr<MidiService> service;
    std::vector<OpenInput> inputs;
    std::vector<OpenOutput> outputs;

    std::atomic<int> productId { -1 };
    std::atomic<int> memberId { -1 };
    std::atomic<int> timeoutMs { defaultTimeoutMs };

    // Written by the service's input threads, read on the message thread.
    mutable std::mutex resultLock;
    bool found = false;
    /** When the search ends (Time::getMillisecondCounterHiRes): a reply after
        it is too late, also while the ports are still open. */
    double deadline = 0;
    double searchStart = 0;
    double replyMs = -1;
    int foundInput = -1;
    int foundOutput = -1;
    std::vector<juce::String> scannedInputIdentifiers, scannedOutputIdentifiers;
    juce::String foundInputIdentifier, foundOutputIdentifier;
    juce::WaitableEvent replyArrived;

    JUCE_DECLARE_NON_COPYABLE (MidiDeviceScanner)
};
} // namespace midi
