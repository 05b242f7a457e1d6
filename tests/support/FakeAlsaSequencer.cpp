/*
 * Plays the sequencer in memory, with one mutex over the changing state and one condition variable
 * for both kinds of waiter. Incoming events go from push into pending, where readEvents blocks
 * until it can hand them over or wake ends the reading. Outgoing messages pass through record,
 * which keeps only those whose destination is in connectedOutputs and then calls the observer
 * outside the lock. The observer can therefore answer with pushBytes, which feeds the reading
 * side.
 */
#include "support/FakeAlsaSequencer.h"

#include <algorithm>
#include <chrono>

namespace test
{
FakeAlsaSequencer::FakeAlsaSequencer (bool sequencerPresent) : present (sequencerPresent)
{
}

midi::AlsaSequencer::Port FakeAlsaSequencer::makePort (int client, int port, const juce::String& clientName,
                                                      const juce::String& portName, bool readable, bool writable)
{
    Port made;
    made.address = { client, port };
    made.clientName = clientName;
    made.portName = portName;
    made.readable = readable;
    made.writable = writable;
    return made;
}

void FakeAlsaSequencer::setPorts (std::vector<Port> newPorts)
{
    const std::scoped_lock scoped (lock);
    ports = std::move (newPorts);
}

void FakeAlsaSequencer::setSendsFail (bool fail)
{
    const std::scoped_lock scoped (lock);
    sendsFail = fail;
}

void FakeAlsaSequencer::setSendObserver (SendObserver observer)
{
    const std::scoped_lock scoped (lock);
    sendObserver = std::move (observer);
}

void FakeAlsaSequencer::push (Event event)
{
    {
        const std::scoped_lock scoped (lock);
        pending.push_back (std::move (event));
    }

    // Both readEvents and waitForSent wait on this condition, so notify_one could wake just the
    // one whose predicate is still false.
    changed.notify_all();
}

void FakeAlsaSequencer::pushBytes (Address source, std::vector<uint8_t> bytes)
{
    push ({ Event::Type::bytes, source, std::move (bytes) });
}

void FakeAlsaSequencer::pushAnnouncement (Event::Type type, Address port)
{
    push ({ type, port, {} });
}

juce::String FakeAlsaSequencer::getClientName() const
{
    const std::scoped_lock scoped (lock);
    return clientName;
}

std::vector<midi::AlsaSequencer::Address> FakeAlsaSequencer::getConnectedInputs() const
{
    const std::scoped_lock scoped (lock);
    return connected;
}

std::vector<midi::AlsaSequencer::Address> FakeAlsaSequencer::getConnectedOutputs() const
{
    const std::scoped_lock scoped (lock);
    return connectedOutputs;
}

std::vector<FakeAlsaSequencer::Sent> FakeAlsaSequencer::getSent() const
{
    const std::scoped_lock scoped (lock);
    return sent;
}

bool FakeAlsaSequencer::waitForSent (size_t count, int timeoutMs) const
{
    std::unique_lock scoped (lock);
    // The predicate is checked before waiting, so messages already recorded count; on a timeout
    // the result is whether count was reached by then.
    return changed.wait_for (scoped, std::chrono::milliseconds (timeoutMs), [&] { return sent.size() >= count; });
}

bool FakeAlsaSequencer::wasRead() const
{
    const std::scoped_lock scoped (lock);
    return read;
}

bool FakeAlsaSequencer::open (const juce::String& name)
{
    const std::scoped_lock scoped (lock);

    if (! present)
        return false;

    clientName = name;
    return true;
}

std::vector<midi::AlsaSequencer::Port> FakeAlsaSequencer::listPorts()
{
    const std::scoped_lock scoped (lock);
    return ports;
}

bool FakeAlsaSequencer::connectInput (Address source)
{
    const std::scoped_lock scoped (lock);
    // Duplicates are not filtered: a source connected twice is listed twice, and one
    // disconnectInput removes both entries.
    connected.push_back (source);
    return true;
}

void FakeAlsaSequencer::disconnectInput (Address source)
{
    const std::scoped_lock scoped (lock);
    connected.erase (std::remove (connected.begin(), connected.end(), source), connected.end());
}

bool FakeAlsaSequencer::connectOutput (Address destination)
{
    const std::scoped_lock scoped (lock);
    connectedOutputs.push_back (destination);
    return true;
}

void FakeAlsaSequencer::disconnectOutput (Address destination)
{
    const std::scoped_lock scoped (lock);
    connectedOutputs.erase (std::remove (connectedOutputs.begin(), connectedOutputs.end(), destination), connectedOutputs.end());
}

bool FakeAlsaSequencer::sendSysExPiece (Address destination, std::span<const uint8_t> bytes)
{
    return record (destination, true, bytes);
}

bool FakeAlsaSequencer::sendShortMessage (Address destination, std::span<const uint8_t> bytes)
{
    return record (destination, false, bytes);
}

bool FakeAlsaSequencer::record (Address destination, bool sysEx, std::span<const uint8_t> bytes)
{
    Sent event { destination, sysEx, { bytes.begin(), bytes.end() } };
    // Copied under the lock, so that a setSendObserver from another thread cannot replace the
    // function while it is being called.
    SendObserver observer;

    {
        const std::scoped_lock scoped (lock);

        // A refused send is not recorded, and neither the waiters nor the observer hear of it.
        if (sendsFail)
            return false;

        // Taken, but dropped by a port nobody is connected to.
        if (std::find (connectedOutputs.begin(), connectedOutputs.end(), destination) == connectedOutputs.end())
            return true;

        sent.push_back (event);
        observer = sendObserver;
    }

    changed.notify_all();

    // Runs without the mutex, which is not recursive: an observer that calls push or getSent would
    // otherwise deadlock.
    if (observer)
        observer (event);

    return true;
}

bool FakeAlsaSequencer::readEvents (std::vector<Event>& events)
{
    std::unique_lock scoped (lock);
    // Set before the wait, so wasRead turns true as soon as a reader arrives, even if no event
    // comes.
    read = true;
    changed.wait (scoped, [this] { return woken || ! pending.empty(); });

    // Waking takes precedence over queued events, which stay in pending; woken is not cleared, so
    // later calls return false at once too.
    if (woken)
        return false;

    // Appended, so what the caller already has in events is kept.
    events.insert (events.end(), pending.begin(), pending.end());
    pending.clear();
    return true;
}

void FakeAlsaSequencer::wake()
{
    {
        const std::scoped_lock scoped (lock);
        woken = true;
    }

    changed.notify_all();
}
} // namespace test
