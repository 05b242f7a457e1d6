/*
 * Passes reported messages to at most one observer. An atomic flag turns reports away early, while
 * the pointer, read under the lock, decides whether a call is made.
 */
#include "midi/port/MidiTrafficTap.h"

#include <atomic>
#include <mutex>

namespace midi
{
namespace
{
std::atomic<bool> observed { false };

std::mutex& observerLock()
{
    static std::mutex lock;
    return lock;
}

MidiTrafficObserver*& installedObserver()
{
    static MidiTrafficObserver* observer = nullptr;
    return observer;
}
} // namespace

void MidiTrafficTap::setObserver (MidiTrafficObserver* observer)
{
    // Waits for a report in progress, so an observer must not call this from its own callback.
    const std::scoped_lock lock (observerLock());
    installedObserver() = observer;
    observed.store (observer != nullptr);
}

void MidiTrafficTap::removeObserver (MidiTrafficObserver* observer)
{
    const std::scoped_lock lock (observerLock());

    // An observer that has already been replaced leaves its successor installed.
    if (installedObserver() == observer)
    {
        installedObserver() = nullptr;
        observed.store (false);
    }
}

bool MidiTrafficTap::isObserved() noexcept
{
    return observed.load (std::memory_order_relaxed);
}

void MidiTrafficTap::report (MidiTrafficEvent::Direction direction, const juce::String& port, std::span<const uint8_t> bytes)
{
    if (! isObserved())
        return;

    const MidiTrafficEvent event { juce::Time::getCurrentTime(), direction, port, { bytes.begin(), bytes.end() } };

    // Held during the call, so that removing the observer waits for it.
    const std::scoped_lock lock (observerLock());

    // Tested again, as the observer may have gone since the flag was read.
    if (auto* observer = installedObserver())
        observer->midiTrafficPassed (event);
}
} // namespace midi
