/*
 * Collects port traffic in two stages. Port threads append to arrivals under arrivalLock, and the
 * message thread moves that batch into events, which it alone touches and which therefore needs no
 * lock. Both queues drop their oldest entries beyond the capacity, and the losses of both end up
 * in dropped.
 */
#include "midi/sysex/MidiTrafficRecorder.h"

namespace midi
{
// At least 1, so that arrivals is not empty after a push and the next event does not look like the
// start of a batch.
MidiTrafficRecorder::MidiTrafficRecorder (size_t capacityToKeep) : capacity (juce::jmax<size_t> (1, capacityToKeep))
{
    MidiTrafficTap::setObserver (this);
}

MidiTrafficRecorder::~MidiTrafficRecorder()
{
    // After this no port thread calls in any more; then no update is pending.
    MidiTrafficTap::removeObserver (this);
    cancelPendingUpdate();
}

void MidiTrafficRecorder::midiTrafficPassed (const MidiTrafficEvent& event)
{
    bool first = false;

    {
        const std::scoped_lock lock (arrivalLock);
        first = arrivals.empty();
        arrivals.push_back (event);

        if (arrivals.size() > capacity)
        {
            arrivals.pop_front();
            ++droppedArrivals;
        }
    }

    // One update for a whole batch: posted only when the batch begins.
    if (first)
        triggerAsyncUpdate();
}

void MidiTrafficRecorder::handleAsyncUpdate()
{
    takeInArrivals();
}

void MidiTrafficRecorder::takeInArrivals()
{
    std::deque<MidiTrafficEvent> batch;
    size_t batchDropped = 0;

    {
        const std::scoped_lock lock (arrivalLock);
        batch.swap (arrivals);
        std::swap (batchDropped, droppedArrivals);
    }

    // An update can still be pending after a direct call or a clear has emptied the queue. It then
    // ends here without calling onChanged.
    if (batch.empty() && batchDropped == 0)
        return;

    dropped += batchDropped;

    for (auto& event : batch)
        events.push_back (std::move (event));

    // With a capacity of 5000, 4990 events kept and 20 new ones, the 10 oldest go and dropped
    // rises by 10.
    while (events.size() > capacity)
    {
        events.pop_front();
        ++dropped;
    }

    if (onChanged != nullptr)
        onChanged();
}

void MidiTrafficRecorder::clear()
{
    {
        const std::scoped_lock lock (arrivalLock);
        arrivals.clear();
        droppedArrivals = 0;
    }

    events.clear();
    dropped = 0;

    if (onChanged != nullptr)
        onChanged();
}
} // namespace midi
