// The test framework comes before Xlib's declarations, whose macros
// (None, Bool ...) would clash with its names.
#include <gtest/gtest.h>

// The test reaches Xlib through the UI library's own X helpers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "ui/gui/QueuedXEventDispatcher.h"

#include "support/MessageLoop.h"

namespace
{
class ClosableWindow : public juce::DocumentWindow
{
public:
    ClosableWindow() : juce::DocumentWindow ("Queued events", juce::Colours::grey, allButtons)
    {
        setUsingNativeTitleBar (true);
        setBounds (100, 100, 300, 200);
        setVisible (true);
    }

    void closeButtonPressed() override { closeRequested = true; }

    bool closeRequested = false;
};

/** Sends the window a close request from the window manager and makes a
    round trip behind it, which reads the request off the connection into
    Xlib's queue: the connection has nothing left to wake the message loop. */
int sendCloseRequestIntoXlibsQueue (juce::Component& window)
{
    auto* x = juce::XWindowSystem::getInstance();
    auto* display = x->getDisplay();
    const auto& x11 = *juce::X11Symbols::getInstance();
    const auto handle = (::Window) (juce::pointer_sized_uint) window.getPeer()->getNativeHandle();

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = handle;
    event.xclient.message_type = x->getAtoms().protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) x->getAtoms().protocolList[juce::XWindowSystemUtilities::Atoms::DELETE_WINDOW];

    juce::XWindowSystemUtilities::ScopedXLock lock;
    x11.xSendEvent (display, handle, False, NoEventMask, &event);
    x11.xSync (display, False);
    return x11.xEventsQueued (display, QueuedAlready);
}

TEST (QueuedXEventDispatcherTest, AnEventLeftInXlibsQueueIsHandledWithoutFurtherInput)
{
    ClosableWindow window;
    x48061_ui::QueuedXEventDispatcher dispatcher (window);
    test::runMessageLoopFor (200);

    ASSERT_GT (sendCloseRequestIntoXlibsQueue (window), 0);
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return window.closeRequested; }, 2000));
}
} // namespace
