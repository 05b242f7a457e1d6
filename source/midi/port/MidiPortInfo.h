#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
/** What a MIDI service tells about one port: its display name, what tells it
    apart from every other port of the machine while it exists (on the ALSA
    sequencer "client:port", for example "20:0"; else the name) and, where the
    service knows them, the manufacturer and product identifiers of its driver
    (-1 when unknown). */
struct MidiPortInfo
{
    static constexpr int unknownId = -1;

    MidiPortInfo() = default;
    MidiPortInfo (const juce::String& portName, int manufacturer = unknownId, int product = unknownId,
                  const juce::String& portIdentifier = {})
        : name (portName), manufacturerId (manufacturer), productId (product), identifier (portIdentifier)
    {
    }

    juce::String name;
    int manufacturerId = unknownId;
    int productId = unknownId;
    juce::String identifier;

    bool operator== (const MidiPortInfo&) const = default;
};
} // namespace midi
