#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_debug
{
/** The window of the command "Open Debug Window": white, 600 x 400 inside,
    resizable, with a title bar of its own that has only a close button.
    Closing it hides it; opening it again shows the same window. */
class DebugWindow : public juce::DocumentWindow
{
public:
    static constexpr int contentWidth = 600;
    static constexpr int contentHeight = 400;

    DebugWindow();

    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugWindow)
};
} // namespace x48061_debug
