#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The mark of the control that has the keyboard focus: a blue ring around
    it, which stands out on the dialogs' white, the pages' black and the grey
    of the controls alike. */
class FocusMark
{
public:
    static constexpr juce::uint32 colour = 0xff3d8bff;

    /** Draws the ring just inside the area, when the component or a part of
        it has the focus. */
    static void paintIfFocused (juce::Graphics& g, const juce::Component& component, juce::Rectangle<int> area);

    /** Draws the ring just inside the area. */
    static void paint (juce::Graphics& g, juce::Rectangle<int> area);
};
} // namespace ui
