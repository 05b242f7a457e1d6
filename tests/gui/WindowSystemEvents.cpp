// Xlib's declarations come with the UI library's own X helpers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "WindowSystemEvents.h"

#include "ui/gui/QueuedXEventDispatcher.h"

namespace test
{
void handleWindowSystemEvents()
{
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xSync (display, False);
    }

    // The round trip has read the server's events into Xlib's queue.
    x48061_ui::QueuedXEventDispatcher::dispatchQueuedEvents();
}
} // namespace test
