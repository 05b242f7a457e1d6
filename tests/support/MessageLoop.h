#pragma once

#include <functional>

namespace test
{
/** Runs the real JUCE message loop until the condition holds or the time runs
    out; returns whether the condition held. */
bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 5000);

/** Runs the message loop for a while, so that pending asynchronous updates are
    delivered. */
void runMessageLoopFor (int milliseconds);
} // namespace test
