/*
 * Keeps a blocked test delivering JUCE messages, either until a condition holds, until marker
 * messages arrive, or for a fixed time.
 */
#include "support/MessageLoop.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace test
{
bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    // Checked before dispatching, so a condition that already holds returns without running the
    // loop.
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= deadline)
            return condition();

        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    return true;
}

bool deliverPendingMessages (int timeoutMilliseconds)
{
    constexpr int rounds = 3;

    for (int round = 0; round < rounds; ++round)
    {
        // Shared ownership, because after a timeout the queued lambda can still run once this
        // function has returned.
        auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });

        if (! runMessageLoopUntil ([delivered] { return *delivered; }, timeoutMilliseconds))
            return false;
    }

    return true;
}

void runMessageLoopFor (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}
} // namespace test
