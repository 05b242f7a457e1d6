#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pitch-class indicator of one of C to B (450 x 186, over the editor's
    large keyboard): the lit key while a note of the pitch class sounds (for a
    scale: a note of the shown octave), nothing otherwise. It lets clicks
    through to the controls below. */
class OctGuidDisplayComponent : public juce::Component
{
public:
    static constexpr int width = 450;
    static constexpr int height = 186;

    explicit OctGuidDisplayComponent (int pitchClassNumber);

    int getPitchClass() const noexcept { return pitchClass; }
    bool isLit() const;

    void paint (juce::Graphics& g) override;

private:
    const int pitchClass;
    juce::Image idleImage;
    juce::Image litImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctGuidDisplayComponent)
};
