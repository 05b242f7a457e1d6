#include "midi/port/MidiMessageQueue.h"

#include <chrono>

namespace midi
{
void MidiMessageQueue::push (const CBWXMidiMessage& message)
{
    {
        const std::scoped_lock scoped (lock);
        messages.push_back (message);
        count = messages.size();
    }

    // Notified after the lock is released, so a woken thread can take it at once.
    arrived.notify_all();
}

std::optional<CBWXMidiMessage> MidiMessageQueue::pop()
{
    const std::scoped_lock scoped (lock);

    if (messages.empty())
        return std::nullopt;

    auto message = std::move (messages.front());
    messages.pop_front();
    count = messages.size();
    return message;
}

void MidiMessageQueue::clear()
{
    const std::scoped_lock scoped (lock);
    messages.clear();
    count = 0;
}

void MidiMessageQueue::close()
{
    {
        const std::scoped_lock scoped (lock);
        closed = true;
    }

    arrived.notify_all();
}

void MidiMessageQueue::interruptWait()
{
    {
        const std::scoped_lock scoped (lock);
        interrupted = true;
    }

    arrived.notify_all();
}

bool MidiMessageQueue::isClosed() const
{
    const std::scoped_lock scoped (lock);
    return closed;
}

std::optional<CBWXMidiMessage> MidiMessageQueue::waitAndPop (int timeoutMilliseconds)
{
    std::unique_lock scoped (lock);
    arrived.wait_for (scoped, std::chrono::milliseconds (std::max (0, timeoutMilliseconds)),
                      [this] { return interrupted || closed || ! messages.empty(); });
    interrupted = false;

    if (messages.empty())
        return std::nullopt;

    auto message = std::move (messages.front());
    messages.pop_front();
    count = messages.size();
    return message;
}
} // namespace midi
