/*
 * Tests a message for being the answer to a device search and reads the port number echoed in it.
 * A model identifier still at -1 matches nothing, whereas a member identifier of -1 accepts every
 * member.
 */
#include "midi/sysex/SearchReplyCheck.h"

#include "midi/sysex/DeviceIdentifiers.h"

namespace x48061_midi
{
SearchReplyCheck::SearchReplyCheck()
    : SearchReplyCheck (midi::DeviceIdentifiers::getProductId(), midi::DeviceIdentifiers::getMemberId())
{
}

SearchReplyCheck::SearchReplyCheck (int productIdToRecognise, int memberIdToRecognise)
    : productId (productIdToRecognise), memberId (memberIdToRecognise)
{
}

bool SearchReplyCheck::isSearchReply (std::span<const uint8_t> message) const noexcept
{
    // The length is tested first, which keeps all the indexes used here and below within the
    // message.
    if (message.size() != 15 || message[0] != 0xF0 || message[1] != 0x42 || message[2] != 0x50 || message[3] != 0x01)
        return false;

    // Low byte first: 0x44 in byte 6 and 0x01 in byte 7 give 0x0144.
    const auto model = (message[7] & 0x7F) * 256 + (message[6] & 0x7F);
    const auto member = (message[9] & 0x7F) * 256 + (message[8] & 0x7F);
    return model == productId && (memberId == midi::DeviceIdentifiers::unset || member == memberId);
}

int SearchReplyCheck::getOutputPortIndex (std::span<const uint8_t> reply) noexcept
{
    // -1 marks a message too short to hold the echo; real indexes run from 0 to 127.
    return reply.size() > 5 ? (reply[5] & 0x7F) : -1;
}
} // namespace x48061_midi
