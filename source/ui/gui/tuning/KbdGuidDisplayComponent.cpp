/*
 * Draws one of two pictures for a note, chosen at each paint from the key state kept by the MIDI
 * receive task. Both pictures are fetched together at the first paint and then reused.
 */
#include "ui/gui/tuning/KbdGuidDisplayComponent.h"

#include "midi/live/MidiNoteReceiveTask.h"
#include "ui/gui/images/ApplicationImages.h"

namespace
{
constexpr int topNote = 127;
} // namespace

KbdGuidDisplayComponent::KbdGuidDisplayComponent (int noteNumber)
    : note (noteNumber)
{
    setSize (width, height);
    setInterceptsMouseClicks (false, false);
}

bool KbdGuidDisplayComponent::isLit() const
{
    return x48061_midi::MidiNoteReceiveTask::getKeyState (note) != 0;
}

void KbdGuidDisplayComponent::paint (juce::Graphics& g)
{
    // Decoded when the page is first drawn, not at start-up.
    if (idleImage.isNull())
    {
        idleImage = ui::ApplicationImages::getKeyIdle();
        // Note 60 gives pitch class 0; note 127 would give 7 but takes its own picture.
        litImage = note == topNote ? ui::ApplicationImages::getKeyLitTopNote() : ui::ApplicationImages::getKeyLit (note % 12);
    }

    g.drawImage (isLit() ? litImage : idleImage, juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height));
}
