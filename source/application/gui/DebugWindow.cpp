/*
 * Sets up a centred window around an empty component and hides it when closed.
 */
#include "application/gui/DebugWindow.h"

namespace x48061_debug
{
DebugWindow::DebugWindow()
    : juce::DocumentWindow ("Debug Window", juce::Colours::white, juce::DocumentWindow::closeButton)
{
    setUsingNativeTitleBar (false);

    auto content = std::make_unique<juce::Component>();
    content->setSize (contentWidth, contentHeight);
    // The window owns the content from here and, through true, takes its size, which the centring
    // below relies on.
    setContentOwned (content.release(), true);

    setResizable (true, false);
    centreWithSize (getWidth(), getHeight());
}

void DebugWindow::closeButtonPressed()
{
    setVisible (false);
}
} // namespace x48061_debug
