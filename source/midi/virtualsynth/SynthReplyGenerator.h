#pragma once

#include "midi/sysex/SysExGenerator.h"

#include <array>

namespace x48061_midi
{
/** Builds the messages only the tessarine sends: the identity reply, the
    device search reply, acknowledgements and the global data dump. Dumps are
    built by the SysExGenerator given at construction. */
class SynthReplyGenerator
{
public:
    static constexpr uint8_t ackFunction = 0x23;
    static constexpr uint8_t nakFunction = 0x24;

    explicit SynthReplyGenerator (const SysExGenerator& generator);

    std::vector<uint8_t> createIdentityReply (std::array<uint8_t, 3> version) const;
    std::vector<uint8_t> createDeviceSearchReply (uint8_t echo) const;
    std::vector<uint8_t> createAck() const;
    std::vector<uint8_t> createNak() const;
    /** 96 bytes of global data, packed; byte 0 holds the global channel. */
    std::vector<uint8_t> createGlobalDataDump() const;

private:
    const SysExGenerator& generator;
};
} // namespace x48061_midi
