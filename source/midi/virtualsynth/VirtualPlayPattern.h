#pragma once

#include <chrono>
#include <vector>

namespace x48061_midi
{
/** What the virtual synthesizer plays with --virtual-play: the given notes one
    after another in an endless loop, each held 300 ms and followed by 200 ms
    of silence, as a player at the keyboard would. The pattern is a sequence
    of steps; whoever plays it waits each step's time before the next. */
class VirtualPlayPattern
{
public:
    static constexpr std::chrono::milliseconds noteOnTime { 300 };
    static constexpr std::chrono::milliseconds noteOffTime { 200 };

    struct Step
    {
        bool noteOn = false;
        int note = 0;
        std::chrono::milliseconds waitAfter { 0 };

        bool operator== (const Step&) const = default;
    };

    /** Notes 0 to 127; an empty list plays nothing. */
    explicit VirtualPlayPattern (std::vector<int> notesToPlay);

    bool isEmpty() const noexcept { return notes.empty(); }

    /** The next step: note-on of a note, then its note-off, then the next note;
        after the last note the first one again. */
    Step next();

    /** The note sounding after the steps taken so far, if any. */
    bool isNoteSounding() const noexcept { return sounding; }
    int getCurrentNote() const noexcept { return notes.empty() ? 0 : notes[position]; }

private:
    std::vector<int> notes;
    size_t position = 0;
    bool sounding = false;
};
} // namespace x48061_midi
