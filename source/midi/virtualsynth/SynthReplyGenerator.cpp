/*
 * Lays out the instrument's replies byte by byte, or passes a function code and body to the
 * generator for the header and the end. The generator is held by reference, so it must outlive
 * this object.
 */
#include "midi/virtualsynth/SynthReplyGenerator.h"

#include "midi/sysex/SysExPacking.h"

namespace x48061_midi
{
SynthReplyGenerator::SynthReplyGenerator (const SysExGenerator& generatorToUse) : generator (generatorToUse)
{
}

std::vector<uint8_t> SynthReplyGenerator::createIdentityReply (std::array<uint8_t, 3> version) const
{
    // The model's low byte goes before its high byte, and the channel is masked to 0 to 15.
    return { 0xF0, 0x7E, (uint8_t) (generator.getChannel() & 0x0F), 0x06, 0x02, SysExGenerator::manufacturerId,
             generator.getModelLow(), generator.getModelHigh(), 0x00, 0x00,
             version[0], version[1], version[2], 0x00, 0xF7 };
}

std::vector<uint8_t> SynthReplyGenerator::createDeviceSearchReply (uint8_t echo) const
{
    // The echo byte comes from the request and is cut to 7 bits, as a data byte must not have bit
    // 7 set.
    return { 0xF0, SysExGenerator::manufacturerId, 0x50, 0x01, (uint8_t) (generator.getChannel() & 0x0F),
             (uint8_t) (echo & 0x7F), generator.getModelLow(), generator.getModelHigh(), 0x00, 0x00,
             0x00, 0x00, 0x00, 0x00, 0xF7 };
}

std::vector<uint8_t> SynthReplyGenerator::createAck() const
{
    return generator.createFunctionMessage (ackFunction);
}

std::vector<uint8_t> SynthReplyGenerator::createNak() const
{
    return generator.createFunctionMessage (nakFunction);
}

std::vector<uint8_t> SynthReplyGenerator::createGlobalDataDump() const
{
    // All zero except the channel in byte 0. Packing makes 13 full groups, 104 bytes, and a last
    // one of 5 + 1.
    std::array<uint8_t, 96> global {};
    global[0] = (uint8_t) (generator.getChannel() & 0x0F);
    std::vector<uint8_t> packed (getPackedSize (global.size()));
    pack (packed.data(), global.data(), global.size());
    return generator.createFunctionMessage (0x51, packed);
}
} // namespace x48061_midi
