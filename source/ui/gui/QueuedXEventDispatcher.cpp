// Xlib's declarations come with the UI library's own X helpers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "ui/gui/QueuedXEventDispatcher.h"

#include <juce_events/native/juce_linux_EventLoopInternal.h>

namespace x48061_ui
{
// The attachment makes the call at each vertical blank and stops when this object is destroyed.
QueuedXEventDispatcher::QueuedXEventDispatcher (juce::Component& window)
    : attachment (&window, &QueuedXEventDispatcher::dispatchQueuedEvents)
{
}

void QueuedXEventDispatcher::dispatchQueuedEvents()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    // There is no display without a connection to an X server.
    if (display == nullptr)
        return;

    const auto& x11 = *juce::X11Symbols::getInstance();
    int queued = 0;
    int connection = -1;

    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        // QueuedAlready counts the events already in the queue; it neither flushes output nor
        // reads from the connection.
        queued = x11.xEventsQueued (display, QueuedAlready);
        connection = x11.xConnectionNumber (display);
    }

    // Runs after the lock's scope has ended. The loop finds its handler by the connection's file
    // descriptor.
    if (queued > 0)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (connection);
}
} // namespace x48061_ui
