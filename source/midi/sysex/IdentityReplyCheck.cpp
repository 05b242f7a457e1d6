/*
 * Picks single fields out of an identity reply by fixed byte position. Every reader tests the
 * length first, so a short reply gives false or zeros instead of a read past its end.
 */
#include "midi/sysex/IdentityReplyCheck.h"

#include "midi/sysex/DeviceIdentifiers.h"

namespace x48061_midi
{
namespace
{
constexpr size_t replyLength = 15;
} // namespace

IdentityReplyCheck::IdentityReplyCheck() : IdentityReplyCheck (midi::DeviceIdentifiers::getProductId())
{
}

IdentityReplyCheck::IdentityReplyCheck (int productIdToRecognise) : productId (productIdToRecognise)
{
}

bool IdentityReplyCheck::isTessarine (std::span<const uint8_t> reply) const noexcept
{
    // The low model byte comes first: 0x44 in byte 6 and 0x01 in byte 7 make 0x0144. The sum is
    // never negative, so an identifier still at -1 matches no device.
    return reply.size() >= replyLength && reply[5] == 0x42 && reply[7] * 256 + reply[6] == productId;
}

int IdentityReplyCheck::getChannel (std::span<const uint8_t> reply) noexcept
{
    // Channels count from 0 to 15 here. A short reply also gives 0, so check the reply before
    // relying on it.
    return reply.size() >= replyLength ? (reply[2] & 0x0F) : 0;
}

std::array<int, 3> IdentityReplyCheck::getVersion (std::span<const uint8_t> reply) noexcept
{
    if (reply.size() < replyLength)
        return { 0, 0, 0 };

    return { reply[10], reply[11], reply[12] };
}
} // namespace x48061_midi
