/*
 * Alternates between two phases: a note-on leaves the position alone, so that the note-off after
 * it names the same note, and only the note-off moves on.
 */
#include "midi/virtualsynth/VirtualPlayPattern.h"

namespace x48061_midi
{
VirtualPlayPattern::VirtualPlayPattern (std::vector<int> notesToPlay) : notes (std::move (notesToPlay))
{
}

VirtualPlayPattern::Step VirtualPlayPattern::next()
{
    // Also keeps the modulo below from dividing by zero.
    if (notes.empty())
        return {};

    if (! sounding)
    {
        sounding = true;
        return { true, notes[position], noteOnTime };
    }

    sounding = false;
    const Step step { false, notes[position], noteOffTime };
    position = (position + 1) % notes.size();
    return step;
}
} // namespace x48061_midi
