// The test framework comes before Xlib's declarations, whose macros
// (None, Bool ...) would clash with its names.
#include <gtest/gtest.h>

// The test reaches Xlib through the UI library's own X helpers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include <juce_gui_basics/juce_gui_basics.h>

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

class CountingComponent : public juce::Component
{
public:
    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::darkgrey);
        ++paints;
    }

    int paints = 0;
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

TEST (LinuxWindowSystemTest, AnEventLeftInXlibsQueueIsHandledWithoutFurtherInput)
{
    ClosableWindow window;
    test::runMessageLoopFor (200);

    ASSERT_GT (sendCloseRequestIntoXlibsQueue (window), 0);
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return window.closeRequested; }, 2000));
}

TEST (LinuxWindowSystemTest, AWindowLeftIdleUntilItsRepaintTimerStopsStillPaintsWhatIsAsked)
{
    ClosableWindow window;
    auto* content = new CountingComponent();
    window.setContentOwned (content, false);
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return content->paints > 0; }, 2000));

    // The timer stops once nothing has been drawn for three seconds and the
    // window's image is let go.
    test::runMessageLoopFor (3500);

    for (int request = 1; request <= 3; ++request)
    {
        const auto before = content->paints;
        content->repaint();
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return content->paints > before; }, 2000)) << "request " << request;
    }
}
} // namespace
