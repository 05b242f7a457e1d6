#pragma once

#include "midi/port/CBWXMidiMessage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace midi
{
/** An unbounded first-in first-out queue of messages with its own lock, in
    which a port layer listener parks messages for another thread. Push and pop
    hold the lock only for the copy; the size is a lock-free hint. */
class MidiMessageQueue
{
public:
    void push (const CBWXMidiMessage& message);

    /** The front message, removed; nothing when the queue is empty. */
    std::optional<CBWXMidiMessage> pop();

    /** Waits until a message is there, the time has run out, the queue is
        closed or the wait is interrupted (blocking, not polling); then
        behaves as pop(). */
    std::optional<CBWXMidiMessage> waitAndPop (int timeoutMilliseconds);

    /** Any thread: ends the wait under way, or the next one, at once. */
    void interruptWait();

    /** Drops every queued message. */
    void clear();

    /** Ends every wait at once, now and later: nothing more is coming. */
    void close();
    bool isClosed() const;

    size_t size() const noexcept { return count.load(); }
    bool empty() const noexcept { return size() == 0; }

private:
    mutable std::mutex lock;
    std::condition_variable arrived;
    std::deque<CBWXMidiMessage> messages;
    bool closed = false;
    bool interrupted = false;
    std::atomic<size_t> count { 0 };
};
} // namespace midi
