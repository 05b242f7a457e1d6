/*
 * Builds a line by text substitution and passes it, under one lock, to the installed handler or
 * else to the debug output.
 */
#include "midi/port/MidiPortTrace.h"

#include <mutex>

namespace midi
{
namespace
{
std::mutex& handlerLock()
{
    static std::mutex lock;
    return lock;
}

MidiPortTrace::Handler& installedHandler()
{
    static MidiPortTrace::Handler handler;
    return handler;
}
} // namespace

void MidiPortTrace::trace (const char* contextFormat, const char* text)
{
    const auto line = juce::String (contextFormat).replaceFirstOccurrenceOf ("%s", text);
    const std::scoped_lock lock (handlerLock());

    if (installedHandler())
    {
        // Runs with the lock held, so a handler must not call trace or setHandler itself, or it
        // would block forever.
        installedHandler() (line);
    }
    else
    {
        // Written in debug builds only; DBG is empty in a release build.
        DBG (line);
        juce::ignoreUnused (line);
    }
}

void MidiPortTrace::setHandler (Handler handler)
{
    const std::scoped_lock lock (handlerLock());
    installedHandler() = std::move (handler);
}
} // namespace midi
