#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the program list's rows and drag feedback. */
struct ProgramListColours
{
    static constexpr juce::uint32 selectedText = 0xffffffff;
    static constexpr juce::uint32 unselectedText = 0xffd3d3d3;
    static constexpr juce::uint32 rowHighlight = 0x99aaaaaa;
    static constexpr juce::uint32 listBackground = 0xff000000;
    // The drag marks must stand out on black and on the selected rows' grey
    // (at least 4.5:1 on both), which only a light yellow does among the
    // bright colours.
    static constexpr juce::uint32 copyTarget = 0xffffff00;
    static constexpr juce::uint32 insertMarker = 0xffffff00;

    static juce::Colour textFor (bool selected) { return juce::Colour (selected ? selectedText : unselectedText); }
};
