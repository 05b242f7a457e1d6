#pragma once

#include <cstdint>
#include <span>

namespace midi
{
/** Receives the raw bytes arriving on an open MIDI input, in chunks of any size
    and on whatever thread the service delivers them. It must return quickly. */
class MidiByteConsumer
{
public:
    virtual ~MidiByteConsumer() = default;
    virtual void handleIncomingBytes (std::span<const uint8_t> bytes) = 0;
};
} // namespace midi
