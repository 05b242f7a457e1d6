#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The header's two-line program display: the program's number above its
    name, in white, each line centred. */
class ProgramNameDisplayComponent : public juce::Component
{
public:
    ProgramNameDisplayComponent();

    /** Stores both lines, each with the leading spaces the display puts in
        front of it, and repaints. */
    void setText (const juce::String& line1, const juce::String& line2);

    const juce::String& getLine1() const noexcept { return line1; }
    const juce::String& getLine2() const noexcept { return line2; }

    void paint (juce::Graphics& g) override;

private:
    juce::String line1;
    juce::String line2;
};
