#pragma once

#include "midi/port/CBWXMidi.h"
#include "midi/port/CBWXMidiListener.h"
#include "midi/port/MidiMessageQueue.h"

namespace x48061_midi
{
/** Parks every System Exclusive message of a port layer in a queue, from its
    construction to its destruction, and closes the queue when a port goes away. It is final and unregisters in its own
    destructor, so the receive thread never calls into an object that is
    already being taken apart. */
class SysExQueueListener final : public CBWXMidiListener
{
public:
    SysExQueueListener (CBWXMidi& midiToHear, midi::MidiMessageQueue& targetQueue);
    ~SysExQueueListener() override;

    void OnSysExMessage (CBWXMidi&, const CBWXMidiMessage& message) override;
    /** Ends the wait of whoever waits on the queue: no reply can come now. */
    void OnPortGone (CBWXMidi&) override;

private:
    CBWXMidi& midi;
    midi::MidiMessageQueue& queue;

    JUCE_DECLARE_NON_COPYABLE (SysExQueueListener)
};
} // namespace x48061_midi
