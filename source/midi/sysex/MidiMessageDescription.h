#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <span>

namespace x48061_midi
{
/** Names a MIDI message in the words of the tessarine's message set, for the
    MIDI monitor: "Identity request", "Program dump 023", "Nak", "Note on 60,
    velocity 100, channel 1" ... Programs, scales and octaves are numbered as
    the user sees them (001 to 100, 1 to 6). Never fails, whatever the bytes. */
class MidiMessageDescription
{
public:
    static juce::String describe (std::span<const uint8_t> message);

private:
    static juce::String describeSysEx (std::span<const uint8_t> message);
    static juce::String describeTessarineMessage (std::span<const uint8_t> message);
    static juce::String describeShortMessage (std::span<const uint8_t> message);
};
} // namespace x48061_midi
