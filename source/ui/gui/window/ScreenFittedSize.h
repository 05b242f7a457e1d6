#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace x48061_ui
{
/** A window size from saved preferences made to fit the screen the window
    is made on: the display that holds the saved position, or the main
    display when the window has no place yet or the place is on none. */
class ScreenFittedSize
{
public:
    static juce::Point<int> fit (juce::Point<int> size, std::optional<juce::Point<int>> position);
};
} // namespace x48061_ui
