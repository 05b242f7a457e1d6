#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Where a window with a saved place opens. */
class WindowPlacement
{
public:
    /** A saved area moved, at its size, onto the display that holds most of
        it (or the nearest one): a window saved on a screen that is gone, or
        moved off the screen, opens where it can be seen and dragged. */
    static juce::Rectangle<int> keptOnScreen (juce::Rectangle<int> saved);

private:
    /** How much of a window larger than its display stays on the display. */
    static constexpr int minimumVisible = 200;

    WindowPlacement() = delete;
};
} // namespace ui
