#pragma once

#include "midi/port/MidiTrafficTap.h"

namespace x48061_midi
{
/** The texts the MIDI monitor shows for one message, and the line its log
    file holds. Long messages are shortened to their first and last bytes with
    their length, so that a dump takes one line. */
struct MidiTrafficLine
{
    static constexpr size_t maxBytesShownWhole = 16;
    static constexpr size_t leadingBytesShown = 10;
    static constexpr size_t trailingBytesShown = 2;

    juce::String time;      ///< "12:34:56.789", local time
    juce::String direction; ///< "IN" or "OUT"
    juce::String port;
    juce::String bytes;     ///< "F0 7E 7F 06 01 F7", or "F0 42 ... 7F F7 (522 bytes)"
    juce::String description;

    static MidiTrafficLine make (const midi::MidiTrafficEvent& event);

    /** The bytes in hexadecimal, shortened when there are many. */
    static juce::String formatBytes (std::span<const uint8_t> bytes);

    /** One line of the log file, the fields separated by two spaces. */
    juce::String toLogLine() const;
};
} // namespace x48061_midi
