#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
/** What a MIDI service tells about one port: its display name and, where the
    service knows them, the manufacturer and product identifiers of its driver
    (-1 when unknown). */
struct MidiPortInfo
{
    static constexpr int unknownId = -1;

    juce::String name;
    int manufacturerId = unknownId;
    int productId = unknownId;

    bool operator== (const MidiPortInfo&) const = default;
};
} // namespace midi
