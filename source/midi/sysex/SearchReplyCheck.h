#pragma once

#include <cstdint>
#include <span>

namespace x48061_midi
{
/** Recognises the answer to the device search request sent by the port scan:
    exactly 15 bytes starting F0 42 50 01, the model field equal to the model
    identifier and, when a member identifier is configured (not -1), the member
    field equal to it. */
class SearchReplyCheck
{
public:
    /** Uses the model and member identifier configured for the device manager. */
    SearchReplyCheck();
    SearchReplyCheck (int productId, int memberId);

    bool isSearchReply (std::span<const uint8_t> message) const noexcept;

    /** The echo byte: the index of the output port the request went out on. */
    static int getOutputPortIndex (std::span<const uint8_t> reply) noexcept;

private:
    int productId;
    int memberId;
};
} // namespace x48061_midi
