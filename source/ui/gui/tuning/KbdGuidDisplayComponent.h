#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The key indicator of one MIDI note (42 x 16, laid over the octave
    selector of its octave): the lit key of its pitch class while the
    synthesizer plays the note, nothing otherwise. Note 127 has a lit picture
    of its own. It lets clicks through to the selector below. */
class KbdGuidDisplayComponent : public juce::Component
{
public:
    static constexpr int width = 42;
    static constexpr int height = 16;

    explicit KbdGuidDisplayComponent (int noteNumber);

    int getNote() const noexcept { return note; }
    bool isLit() const;

    void paint (juce::Graphics& g) override;

private:
    const int note;
    juce::Image idleImage;
    juce::Image litImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KbdGuidDisplayComponent)
};
