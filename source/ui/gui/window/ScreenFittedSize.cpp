/*
 * Finds the display a window belongs to and cuts its width and height, each separately, to that
 * display's user area.
 */
#include "ui/gui/window/ScreenFittedSize.h"

namespace x48061_ui
{
juce::Point<int> ScreenFittedSize::fit (juce::Point<int> size, std::optional<juce::Point<int>> position)
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    const auto* display = displays.getPrimaryDisplay();

    if (position.has_value())
        for (const auto& each : displays.displays)
            if (each.totalArea.contains (*position))
                display = &each;

    // With no display known there is nothing to measure against, so the size stays as saved.
    if (display == nullptr)
        return size;

    const auto area = display->userArea;
    return { juce::jmin (size.x, area.getWidth()), juce::jmin (size.y, area.getHeight()) };
}
} // namespace x48061_ui
