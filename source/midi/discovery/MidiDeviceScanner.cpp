/*
 * Searches for the synthesizer on a worker thread: the ports are listed and opened, a request
 * carrying the output's index goes out on each open output, and the worker sleeps until a reply or
 * the timeout. Each input has a receiver that cuts whole SysEx messages out of the byte stream,
 * and the first valid reply fills the result under resultLock and wakes the worker. An async
 * update then closes the ports and tells the listeners on the message thread. The port lists have
 * no lock, so the worker must have ended before the message thread touches them.
 */
#include "midi/discovery/MidiDeviceScanner.h"

#include "midi/sysex/SearchReplyCheck.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/MidiTrafficTap.h"

namespace midi
{
/** Collects the SysEx messages of one input out of byte chunks of any size.
    A search reply is 15 bytes, so longer messages are not kept. */
class MidiDeviceScanner::InputReceiver : public MidiByteConsumer
{
public:
    InputReceiver (MidiDeviceScanner& ownerToTell, int inputIndex, const juce::String& portName)
        : owner (ownerToTell), index (inputIndex), name (portName)
    {
    }

    // The state outlives the call, so a message split over chunks is joined: F0 01 in one call and
    // 02 F7 in the next give F0 01 02 F7.
    void handleIncomingBytes (std::span<const uint8_t> bytes) override
    {
        for (const auto byte : bytes)
        {
            if (byte == 0xF0)
            {
                collected.clear();
                collecting = true;
            }
            else if (! collecting || (byte >= 0xF8))
            {
                // Real-time bytes (F8 and above) may fall inside a SysEx message; they are skipped
                // without ending it.
                continue;
            }
            else if (byte >= 0x80 && byte != 0xF7)
            {
                // Another status byte means the message was cut off, so the rest is ignored until
                // the next F0.
                collecting = false;
                continue;
            }

            // The limit counts F0 and F7: 32 bytes pass, a 33rd drops the message even if it is
            // the closing F7.
            if (collected.size() == maxMessageSize)
            {
                collecting = false;
                continue;
            }

            collected.push_back (byte);

            if (byte == 0xF7)
            {
                collecting = false;
                MidiTrafficTap::report (MidiTrafficEvent::Direction::received, name, collected);
                owner.handleIncomingMessage (index, collected);
            }
        }
    }

private:
    static constexpr size_t maxMessageSize = 32;

    MidiDeviceScanner& owner;
    const int index;
    const juce::String name;
    std::vector<uint8_t> collected;
    bool collecting = false;
};

MidiDeviceScanner::MidiDeviceScanner() : juce::Thread ("MidiDeviceScannerThread")
{
}

MidiDeviceScanner::~MidiDeviceScanner()
{
    // Waits without a time limit, since the worker uses the members. It goes first because the
    // worker could still trigger the update cancelled next.
    stopThread (-1);
    cancelPendingUpdate();
    closeAllPorts();
}

void MidiDeviceScanner::setIdentifiers (int newProductId, int newMemberId) noexcept
{
    productId.store (newProductId);
    memberId.store (newMemberId);
}

bool MidiDeviceScanner::openAllPorts()
{
    if (! inputs.empty() && ! outputs.empty())
        return true;

    service = MidiServiceRegistry::getActiveService();
    const auto inputPorts = service->getInputPorts();
    const auto outputPorts = service->getOutputPorts();

    // Leaves before the identifiers are cleared, so a scan without ports keeps the earlier result.
    if (inputPorts.empty() || outputPorts.empty())
        return false;

    {
        // Stored in the service's order, so an index found later leads to its identifier without
        // listing the ports again.
        const std::lock_guard<std::mutex> guard (resultLock);
        scannedInputIdentifiers.clear();
        scannedOutputIdentifiers.clear();

        for (const auto& port : inputPorts)
            scannedInputIdentifiers.push_back (port.identifier);

        for (const auto& port : outputPorts)
            scannedOutputIdentifiers.push_back (port.identifier);
    }

    for (int index = 0; index < (int) inputPorts.size(); ++index)
    {
        // On the heap, because the handle is given a reference to it that must stay valid when
        // both are moved into the list.
        auto receiver = std::make_unique<InputReceiver> (*this, index, inputPorts[(size_t) index].name);

        if (auto handle = service->openInput (index, *receiver))
            if (handle->start())
                inputs.push_back ({ index, std::move (receiver), std::move (handle) });
    }

    // The service's index is stored with the handle: if port 1 of 0 to 2 fails to open, the list
    // holds 0 and 2.
    for (int index = 0; index < (int) outputPorts.size(); ++index)
        if (auto handle = service->openOutput (index))
            outputs.push_back ({ index, std::move (handle), outputPorts[(size_t) index].name });

    return true;
}

void MidiDeviceScanner::closeAllPorts()
{
    // Each input is stopped and its handle released while its receiver still exists; clear()
    // destroys the receivers afterwards.
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
    {
        it->handle->stop();
        it->handle.reset();
    }

    inputs.clear();

    for (auto it = outputs.rbegin(); it != outputs.rend(); ++it)
        it->handle.reset();

    outputs.clear();
}

void MidiDeviceScanner::run()
{
    wait (settleMs);

    // stopThread() cuts the wait short; leaving here triggers no update, so the listeners hear
    // nothing of an abandoned scan.
    if (threadShouldExit())
        return;

    if (! openAllPorts())
    {
        triggerAsyncUpdate();
        return;
    }

    wait (startDelayMs);

    if (threadShouldExit())
        return;

    {
        // The reset must come before the first request, as a reply can arrive while later outputs
        // are still being served. Clearing the event drops a signal left from an earlier scan.
        const std::lock_guard<std::mutex> guard (resultLock);
        found = false;
        foundInput = -1;
        foundOutput = -1;
        replyMs = -1;
        foundInputIdentifier.clear();
        foundOutputIdentifier.clear();
        searchStart = juce::Time::getMillisecondCounterHiRes();
        // Counted from before the sending: a start at 10000 ms with a timeout of 1500 ms refuses
        // replies from 11500 ms on.
        deadline = searchStart + timeoutMs.load();
        replyArrived.reset();
    }

    // The echo byte tells which output the request that was answered went out on.
    for (auto& output : outputs)
    {
        const auto request = x48061_midi::SysExGenerator::createDeviceSearchRequest (output.index);
        MidiTrafficTap::report (MidiTrafficEvent::Direction::sent, output.name, request);
        output.handle->send (request);
    }

    replyArrived.wait ((double) timeoutMs.load());
    triggerAsyncUpdate();
}

void MidiDeviceScanner::handleIncomingMessage (int inputIndex, std::span<const uint8_t> message)
{
    // Runs on the service's input threads, hence the atomic identifiers; the check needs no lock
    // because it reads nothing of the result.
    const x48061_midi::SearchReplyCheck check (productId.load(), memberId.load());

    if (! check.isSearchReply (message))
        return;

    // Replies may come in on several inputs at once: only the first one counts.
    const std::lock_guard<std::mutex> guard (resultLock);

    if (found || juce::Time::getMillisecondCounterHiRes() >= deadline)
        return;

    found = true;
    replyMs = juce::Time::getMillisecondCounterHiRes() - searchStart;
    foundInput = inputIndex;
    foundOutput = x48061_midi::SearchReplyCheck::getOutputPortIndex (message);

    if (juce::isPositiveAndBelow (foundInput, (int) scannedInputIdentifiers.size()))
        foundInputIdentifier = scannedInputIdentifiers[(size_t) foundInput];

    // The number comes out of the reply, so it is checked against the list; one outside it leaves
    // the identifier empty.
    if (juce::isPositiveAndBelow (foundOutput, (int) scannedOutputIdentifiers.size()))
        foundOutputIdentifier = scannedOutputIdentifiers[(size_t) foundOutput];
    // Signalled after the whole result is set, so the worker ends its wait early with nothing left
    // to fill in.
    replyArrived.signal();
}

bool MidiDeviceScanner::isFound() const
{
    const std::lock_guard<std::mutex> guard (resultLock);
    return found;
}

int MidiDeviceScanner::getFoundInput() const
{
    const std::lock_guard<std::mutex> guard (resultLock);
    return foundInput;
}

int MidiDeviceScanner::getFoundOutput() const
{
    const std::lock_guard<std::mutex> guard (resultLock);
    return foundOutput;
}

double MidiDeviceScanner::getReplyMs() const
{
    const std::lock_guard<std::mutex> guard (resultLock);
    return replyMs;
}

// Returns a copy made under the lock, as the next scan clears the member.
juce::String MidiDeviceScanner::getFoundInputIdentifier() const
{
    const std::lock_guard<std::mutex> guard (resultLock);
    return foundInputIdentifier;
}

juce::String MidiDeviceScanner::getFoundOutputIdentifier() const
{
    const std::lock_guard<std::mutex> guard (resultLock);
    return foundOutputIdentifier;
}

void MidiDeviceScanner::handleAsyncUpdate()
{
    // The thread's last act was to ask for this; once it has ended, a scan
    // started by a listener below starts a thread of its own.
    waitForThreadToExit (1000);

    // The ports are closed a moment after the search, and the scan counts as
    // ended only then: a command that comes in meanwhile waits for it.
    if (! inputs.empty() || ! outputs.empty())
    {
        juce::Thread::sleep (settleMs);
        closeAllPorts();
    }

    // Called last, so listeners find the ports closed and the result settled.
    callListeners ([] (MidiDeviceScannerListener& listener) { listener.scanFinished(); });
}
} // namespace midi
