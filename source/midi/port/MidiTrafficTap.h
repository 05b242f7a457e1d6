#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <span>
#include <vector>

namespace midi
{
/** One MIDI message that passed a port: when, which way, on which port, and
    its bytes. */
struct MidiTrafficEvent
{
    enum class Direction
    {
        received,
        sent
    };

    juce::Time time;
    Direction direction = Direction::received;
    juce::String port;
    std::vector<uint8_t> bytes;
};

/** Told of every message that passes a port, on the thread that moved it (the
    port layer's receive thread, a sender's thread, the scan's threads). Must
    return quickly and never wait for another thread. */
class MidiTrafficObserver
{
public:
    virtual ~MidiTrafficObserver() = default;
    virtual void midiTrafficPassed (const MidiTrafficEvent& event) = 0;
};

/** Where the port layer and the port scan show the messages they move, for a
    MIDI monitor; an outgoing message is reported just before it is handed to
    the MIDI service, so that no answer is reported before its request. With no observer installed a report costs one atomic load and
    copies nothing. Callable on any thread. */
class MidiTrafficTap
{
public:
    /** Installs the one observer, or removes it with nullptr. Returns once no
        call to the observer it replaced is in progress, so that observer may
        then be deleted. */
    static void setObserver (MidiTrafficObserver* observer);

    /** Removes the observer if it is the one installed; returns as setObserver does. */
    static void removeObserver (MidiTrafficObserver* observer);

    static bool isObserved() noexcept;

    static void report (MidiTrafficEvent::Direction direction, const juce::String& port, std::span<const uint8_t> bytes);
};
} // namespace midi
