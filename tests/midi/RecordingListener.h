/*
 * Records the calls a CBWXMidi makes to its listener and lets a test block until the record meets
 * a condition. Callbacks append an event under a lock and then wake the waiting thread, and the
 * getters hand out copies made under the same lock. Several listeners can share one log and lock,
 * which puts their events in a single order.
 */
#pragma once

#include "midi/port/CBWXMidi.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace test
{
/** A port layer listener that records every call, in order, and lets the test
    thread wait until some number of messages has arrived. */
class RecordingListener : public CBWXMidiListener
{
public:
    // Messages fill bytes and leave count at 0; progress and send events carry only a count.
    struct Event
    {
        enum class Type { shortMessage, sysExMessage, sysExData, sendComplete };

        Type type;
        std::vector<uint8_t> bytes;
        unsigned int count = 0;
        std::string listener;
    };

    // Pass the shared log and the shared lock together, and keep both alive longer than the
    // listener. A shared log with separate locks would not be protected between listeners.
    explicit RecordingListener (std::string nameToUse = "listener", std::vector<Event>* sharedLog = nullptr,
                                std::mutex* sharedLock = nullptr)
        : name (std::move (nameToUse)), log (sharedLog != nullptr ? *sharedLog : ownLog),
          lock (sharedLock != nullptr ? *sharedLock : ownLock)
    {
    }

    void OnShortMessage (CBWXMidi&, const CBWXMidiMessage& message) override
    {
        // The inner braces hold two pointers, so the vector copies the range between them and the
        // event stays valid after the callback.
        record ({ Event::Type::shortMessage, { message.GetBytes(), message.GetBytes() + message.GetLength() }, 0, name });
    }

    void OnSysExMessage (CBWXMidi&, const CBWXMidiMessage& message) override
    {
        record ({ Event::Type::sysExMessage, { message.GetBytes(), message.GetBytes() + message.GetLength() }, 0, name });
    }

    void OnSysExData (CBWXMidi&, unsigned int count, const uint8_t*) override
    {
        record ({ Event::Type::sysExData, {}, count, name });
    }

    void OnSendComplete (CBWXMidi&, unsigned int length) override
    {
        record ({ Event::Type::sendComplete, {}, length, name });
    }

    /** The recorded messages (short and SysEx), without data and send events. */
    std::vector<std::vector<uint8_t>> getMessages() const
    {
        const std::scoped_lock scoped (lock);
        std::vector<std::vector<uint8_t>> messages;

        for (const auto& event : log)
            if (isMessage (event))
                messages.push_back (event.bytes);

        return messages;
    }

    std::vector<Event> getEvents() const
    {
        const std::scoped_lock scoped (lock);
        return log;
    }

    // With a shared log this discards the events of the other listeners too.
    void clear()
    {
        const std::scoped_lock scoped (lock);
        log.clear();
    }

    // The condition is tested before any waiting, so one already met returns at once; a timeout
    // returns false. It runs with the lock held and must not call the getters, which would lock
    // the same mutex again.
    bool waitForEvents (const std::function<bool (const std::vector<Event>&)>& condition, int timeoutMs = 5000)
    {
        std::unique_lock scoped (lock);
        return changed.wait_for (scoped, std::chrono::milliseconds (timeoutMs), [&] { return condition (log); });
    }

    bool waitForMessages (size_t count, int timeoutMs = 5000)
    {
        return waitForEvents ([count] (const auto& events)
                              { return (size_t) std::count_if (events.begin(), events.end(), isMessage) >= count; },
                              timeoutMs);
    }

    static bool isMessage (const Event& event)
    {
        return event.type == Event::Type::shortMessage || event.type == Event::Type::sysExMessage;
    }

private:
    void record (Event event)
    {
        {
            const std::scoped_lock scoped (lock);
            log.push_back (std::move (event));
        }

        // Notifies after the lock is released, so the woken thread can take it. Only waiters on
        // this listener are woken, even when the log is shared.
        changed.notify_all();
    }

    std::string name;
    std::vector<Event> ownLog;
    std::mutex ownLock;
    std::vector<Event>& log;
    // As a reference it can be locked in const methods without being mutable.
    std::mutex& lock;
    std::condition_variable_any changed;
};
} // namespace test
