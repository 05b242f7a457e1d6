#include "ui/gui/window/WindowPlacement.h"

namespace ui
{
juce::Rectangle<int> WindowPlacement::keptOnScreen (juce::Rectangle<int> saved)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (saved);

    if (display == nullptr)
        return saved;

    // A window that fits on the display is kept whole on it; one larger than
    // the display keeps its top left corner and a good part of it there.
    const auto within = [] (int position, int size, int start, int length)
    {
        const auto last = size <= length ? start + length - size : start + length - juce::jmin (length, minimumVisible);
        return juce::jlimit (start, juce::jmax (start, last), position);
    };

    const auto area = display->userArea;
    return saved.withPosition (within (saved.getX(), saved.getWidth(), area.getX(), area.getWidth()),
                               within (saved.getY(), saved.getHeight(), area.getY(), area.getHeight()));
}
} // namespace ui
