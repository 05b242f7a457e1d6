#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the program list's rows and drag feedback. */
struct ProgramListColours
{
    static constexpr juce::uint32 selectedText = 0xffffffff;
    static constexpr juce::uint32 unselectedText = 0xffd3d3d3;
    static constexpr juce::uint32 rowHighlight = 0x99aaaaaa;
    static constexpr juce::uint32 listBackground = 0xff000000;
    static constexpr juce::uint32 copyTarget = 0xdd430303;
    static constexpr juce::uint32 insertMarker = 0xff730303;

    static juce::Colour textFor (bool selected) { return juce::Colour (selected ? selectedText : unselectedText); }
};
