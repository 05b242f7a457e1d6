/*
 * Shows whether a pitch class is sounding by choosing between an idle and a lit picture at each
 * paint. The state comes from the MIDI receive task and is not stored here, so a change appears
 * with the next repaint.
 */
#include "ui/gui/tuning/OctGuidDisplayComponent.h"

#include "midi/live/MidiNoteReceiveTask.h"
#include "ui/gui/images/ApplicationImages.h"

OctGuidDisplayComponent::OctGuidDisplayComponent (int pitchClassNumber)
    : pitchClass (pitchClassNumber)
{
    setSize (width, height);
    setInterceptsMouseClicks (false, false);
}

bool OctGuidDisplayComponent::isLit() const
{
    return x48061_midi::MidiNoteReceiveTask::getPitchClassState (pitchClass) != 0;
}

void OctGuidDisplayComponent::paint (juce::Graphics& g)
{
    // Decoded when the page is first drawn, not at start-up.
    if (idleImage.isNull())
    {
        // The idle picture's null test stands for both, so they must be loaded together.
        idleImage = ui::ApplicationImages::getPitchClassIdle();
        litImage = ui::ApplicationImages::getPitchClassLit (pitchClass);
    }

    g.drawImage (isLit() ? litImage : idleImage, juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height));
}
