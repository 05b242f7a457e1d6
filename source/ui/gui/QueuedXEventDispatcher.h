#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_ui
{
/** Hands on X events that sit in Xlib's own queue while the message loop
    waits for the X connection to become readable.

    The message loop handles X events when the connection has data. A call
    that reads from the connection outside that handler (a round trip such as
    the tooltip window's pointer query, or the window's check for finished
    shared-memory paints) moves the events that came meanwhile into Xlib's
    queue, and the connection then has nothing more to read: a key press or a
    close request would wait until the next X event arrives, which for a user
    who stopped moving the mouse may be never. At every vertical blank of the
    window it is attached to (a callback the window has anyway) this looks
    into Xlib's queue, without reading from the connection, and runs the
    loop's X handler when something is there. */
class QueuedXEventDispatcher
{
public:
    explicit QueuedXEventDispatcher (juce::Component& window);

    /** Runs the message loop's X handler when Xlib's queue holds events. */
    static void dispatchQueuedEvents();

private:
    juce::VBlankAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE (QueuedXEventDispatcher)
};
} // namespace x48061_ui
