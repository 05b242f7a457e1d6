#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Space presses the button, or ticks the check box, that has the keyboard
    focus (the UI library's buttons take Return only). Added to a window, it
    serves every button in it. */
class FocusedButtonKeys : public juce::KeyListener
{
public:
    bool keyPressed (const juce::KeyPress& key, juce::Component*) override;
};
} // namespace ui
