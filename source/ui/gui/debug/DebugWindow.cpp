/*
 * Shows a MIDI monitor in a resizable window that closing only hides, so the monitor lives on.
 */
#include "ui/gui/debug/DebugWindow.h"

namespace x48061_debug
{
DebugWindow::DebugWindow()
    : juce::DocumentWindow ("Debug Window", juce::Colours::white, juce::DocumentWindow::closeButton)
{
    setUsingNativeTitleBar (false);

    monitor = new MidiMonitorComponent();
    // The window owns and deletes the monitor; true fits the window to its size.
    setContentOwned (monitor, true);

    setResizable (true, false);
    setResizeLimits (480, 240, 4096, 4096);
    centreWithSize (getWidth(), getHeight());
}

void DebugWindow::closeButtonPressed()
{
    setVisible (false);
}
} // namespace x48061_debug
