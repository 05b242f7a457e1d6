// Xlib's declarations come with the UI library's own X helpers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "WindowSystemEvents.h"

#include "support/MessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
void handleWindowSystemEvents()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (display == nullptr)
        return;

    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xSync (display, False);
    }

    // The round trip has read the server's events into Xlib's queue, which
    // the message loop empties before it next sleeps.
    runMessageLoopUntil ([display]
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        return juce::X11Symbols::getInstance()->xEventsQueued (display, QueuedAlready) == 0;
    }, 2000);
}
} // namespace test
