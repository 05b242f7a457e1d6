#pragma once

namespace x48061_midi
{
/** Told on the message thread about every note that was switched on or off on
    the synthesizer, so that the keyboard displays can repaint that key. */
class KbdGuidDisplayComponentListener
{
public:
    virtual ~KbdGuidDisplayComponentListener() = default;
    virtual void noteChanged (int noteNumber) = 0;
};
} // namespace x48061_midi
