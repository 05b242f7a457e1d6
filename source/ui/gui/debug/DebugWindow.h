#pragma once

#include "ui/gui/debug/MidiMonitorComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_debug
{
/** The window of the command "Open Debug Window": the MIDI monitor in a white,
    resizable window with a title bar of its own that has only a close button.
    Closing it hides it and the monitor goes on recording; opening it again
    shows the same window. */
class DebugWindow : public juce::DocumentWindow
{
public:
    static constexpr int contentWidth = MidiMonitorComponent::defaultWidth;
    static constexpr int contentHeight = MidiMonitorComponent::defaultHeight;

    DebugWindow();

    MidiMonitorComponent& getMonitor() noexcept { return *monitor; }

    void closeButtonPressed() override;

private:
    MidiMonitorComponent* monitor = nullptr; // owned as the content

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugWindow)
};
} // namespace x48061_debug
