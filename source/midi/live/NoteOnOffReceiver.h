#pragma once

#include "midi/live/MidiNoteReceiveTask.h"

namespace x48061_midi
{
/** The note receiver of the tuning editor: which pitch classes light up follows
    the tuning slot and the octave that the editor shows. */
class NoteOnOffReceiver : public MidiNoteReceiveTask
{
public:
    /** What the receiver asks its owner, on the message thread. */
    class Owner
    {
    public:
        virtual ~Owner() = default;
        /** 0 to 5 for the user octaves, 6 to 11 for the user scales. */
        virtual int getSelectedTuning() const = 0;
        /** The octave the keyboard display shows: its notes are 12 × octave upward. */
        virtual int getDisplayedOctave() const = 0;
    };

    explicit NoteOnOffReceiver (Owner& ownerToAsk);

private:
    bool isPitchClassShown (int note) const override;

    Owner& owner;
};
} // namespace x48061_midi
