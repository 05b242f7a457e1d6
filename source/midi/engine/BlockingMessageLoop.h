#pragma once

#include <functional>

namespace midi
{
/** Turns the message loop on the message thread until a condition holds,
    sleeping while no message is pending: the thread wakes only to deliver a
    message, so a long wait costs no processor time (runDispatchLoopUntil
    instead looks for messages about every millisecond).

    The condition is checked after each delivered message, so it must only
    become true through a message: a listener call posted from another thread
    (an async update, a timer), not by another thread changing a flag. */
class BlockingMessageLoop
{
public:
    static void runUntil (const std::function<bool()>& condition);

private:
    BlockingMessageLoop() = delete;
};
} // namespace midi
