#include "midi/engine/BlockingMessageLoop.h"

#include <juce_events/juce_events.h>

#if ! (JUCE_MAC || JUCE_IOS || JUCE_ANDROID)
namespace juce
{
// JUCE's own dispatch step on Linux and Windows (juce_events): with false it
// sleeps until a message is pending, then delivers it and returns. JUCE's
// plug-in message thread calls it the same way; no header declares it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce
#endif

namespace midi
{
void BlockingMessageLoop::runUntil (const std::function<bool()>& condition)
{
    jassert (juce::MessageManager::getInstance()->isThisTheMessageThread());

    while (! condition())
    {
       #if JUCE_MAC || JUCE_IOS || JUCE_ANDROID
        // There the run loop itself sleeps until an event arrives; the slice
        // only bounds how late the condition is seen.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
       #else
        juce::dispatchNextMessageOnSystemQueue (false);
       #endif
    }
}
} // namespace midi
