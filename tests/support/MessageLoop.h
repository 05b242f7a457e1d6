#pragma once

#include <functional>

namespace test
{
/** Runs the real JUCE message loop until the condition holds or the time runs
    out; returns whether the condition held. */
bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 5000);

/** Posts a marker message and runs the message loop until it is delivered:
    every message posted before (asynchronous updates already triggered) has
    then been delivered too, so a test can check that nothing else happened.
    Repeated a few rounds, so that messages those deliveries post in turn (a
    change message that triggers an asynchronous update) are delivered as well.
    Returns whether every marker arrived in time. */
bool deliverPendingMessages (int timeoutMilliseconds = 5000);

/** Runs the message loop for a while, so that pending asynchronous updates are
    delivered. */
void runMessageLoopFor (int milliseconds);
} // namespace test
