#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace x48061_midi
{
/** A fault the virtual synthesizer shows on purpose: how it misbehaves, at
    which messages, and how many more times (-1: every time). */
struct VirtualSynthesizerFault
{
    enum class Kind
    {
        nak,    ///< refuses with Nak instead of answering or taking the dump
        silent, ///< does not answer at all (and does not take a dump)
        broken, ///< answers with a message cut short (and does not take a dump)
        /** Answers late: the answer is held back and goes out just before the
            answer to the next message received, after the requester gave up. */
        late,
        /** Sends a dump nobody asked for just before its answer: of the next
            slot of the same kind (the first after the last, and for the edit
            buffer), program 1 for the identity and the search. */
        unrequested,
        echo    ///< sends the message back as received, at once, and then answers as usual (a MIDI loop)
    };

    /** Whether the fault keeps the synthesizer from taking a dump it was sent. */
    bool refusesDump() const noexcept { return kind == Kind::nak || kind == Kind::silent || kind == Kind::broken; }

    enum class Target
    {
        identity, ///< the identity request
        search,   ///< the device search request
        program,  ///< request or dump of one program slot
        scale,    ///< request or dump of one user scale
        octave,   ///< request or dump of one user octave
        current,  ///< the current (edit buffer) program and tunings
        all,      ///< request or dump of any program, scale or octave
        any       ///< every message the synthesizer receives
    };

    static constexpr int always = -1;

    Kind kind = Kind::nak;
    Target target = Target::identity;
    int slot = 0; ///< 0-based program, scale or octave number
    int count = always;

    bool operator== (const VirtualSynthesizerFault&) const = default;

    /** Reads KIND:TARGET[:COUNT] as typed by a user: KIND nak, silent, broken,
        late, unrequested or echo; TARGET identity, search, program:P (1 to 100),
        scale:N or octave:N (1 to 6), current, all or any; COUNT a positive number. Nothing when the text is invalid;
        then error says why. */
    static std::optional<VirtualSynthesizerFault> fromText (const juce::String& text, juce::String& error);
};
} // namespace x48061_midi
