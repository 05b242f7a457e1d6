#pragma once

#include "midi/port/MidiTrafficTap.h"

#include <juce_events/juce_events.h>

#include <deque>
#include <functional>
#include <mutex>

namespace midi
{
/** Keeps the latest messages that passed the MIDI ports while it exists, for
    the MIDI monitor. Messages arrive on any thread and are handed to the
    message thread in batches through one asynchronous update, so nothing runs
    while nothing arrives; at most `capacity` messages are kept, the oldest go
    first. It is the traffic tap's one observer while it lives. */
class MidiTrafficRecorder : private MidiTrafficObserver, private juce::AsyncUpdater
{
public:
    static constexpr size_t defaultCapacity = 5000;

    explicit MidiTrafficRecorder (size_t capacity = defaultCapacity);
    ~MidiTrafficRecorder() override;

    /** Message thread: called after new messages were taken in. */
    std::function<void()> onChanged;

    /** Message thread: the kept messages, oldest first. */
    const std::deque<MidiTrafficEvent>& getEvents() const noexcept { return events; }

    /** Message thread: how many messages went to keep within the capacity
        since the last clear. */
    size_t getNumDropped() const noexcept { return dropped; }

    size_t getCapacity() const noexcept { return capacity; }

    /** Message thread: forgets every message, also those still on their way. */
    void clear();

    /** Message thread: takes in what has arrived without waiting for the
        asynchronous update. */
    void takeInArrivals();

private:
    void midiTrafficPassed (const MidiTrafficEvent& event) override;
    void handleAsyncUpdate() override;

    const size_t capacity;
    std::deque<MidiTrafficEvent> events;
    size_t dropped = 0;

    std::mutex arrivalLock;
    std::deque<MidiTrafficEvent> arrivals; // guarded by arrivalLock, bounded by capacity
    size_t droppedArrivals = 0;            // guarded by arrivalLock

    JUCE_DECLARE_NON_COPYABLE (MidiTrafficRecorder)
};
} // namespace midi
