/*
 * Replaces three drawing hooks of JUCE's V3 look and feel and leaves the rest of that style as it
 * is. It has no data members of its own, and must outlive the components it is set on.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_ui
{
/** The program list's dark header and scroll bars. */
class ProgramListLookAndFeel : public juce::LookAndFeel_V3
{
public:
    void drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header) override;
    void drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                        bool isMouseDown) override;
    void drawScrollbarButton (juce::Graphics& g, juce::ScrollBar& scrollbar, int width, int height, int buttonDirection,
                              bool isScrollbarVertical, bool isMouseOverButton, bool isButtonDown) override;
};
} // namespace x48061_ui
