#include "midi/sysex/SysExQueueListener.h"

namespace x48061_midi
{
SysExQueueListener::SysExQueueListener (CBWXMidi& midiToHear, midi::MidiMessageQueue& targetQueue)
    : midi (midiToHear), queue (targetQueue)
{
    midi.AddListener (this);
}

SysExQueueListener::~SysExQueueListener()
{
    // Waits for a delivery in progress, so no call reaches a listener that is gone.
    midi.RemoveListener (this);
}

void SysExQueueListener::OnSysExMessage (CBWXMidi&, const CBWXMidiMessage& message)
{
    queue.push (message);
}

void SysExQueueListener::OnPortGone (CBWXMidi&)
{
    queue.close();
}
} // namespace x48061_midi
