#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace ui
{
/** Tab and Shift+Tab move the keyboard focus through a window's controls in
    the order a function lists them, round and round. A listed control that
    takes no focus itself stands for the first of its parts that does (a
    slider for its text box); controls that are hidden or disabled are passed
    over. The UI library's own order would visit every cell of a list and
    stop at the window, where Tab does nothing. Added to a window, it serves
    everything in it. */
class FocusOrderKeys : public juce::KeyListener
{
public:
    using Order = std::function<std::vector<juce::Component*>()>;

    explicit FocusOrderKeys (Order orderToFollow) : order (std::move (orderToFollow)) {}

    bool keyPressed (const juce::KeyPress& key, juce::Component* window) override;

private:
    /** Moves the focus one control on, or back, and gives it the focus as a
        Tab in a dialog would (a text box opens for typing). */
    void moveFocus (juce::Component& window, bool forwards) const;
    std::vector<juce::Component*> findTargets() const;

    Order order;
};
} // namespace ui
