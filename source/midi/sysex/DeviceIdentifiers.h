#pragma once

#include <atomic>

namespace midi
{
/** The two numbers that identify the synthesizer on the wire: its model
    identifier and its member identifier, both -1 until configured. The
    application sets the model identifier at start-up, before any
    communication; the message builders and the classifier read them on any
    thread, so they are kept in atomics. The device manager reads and writes
    them here rather than keeping copies of its own. */
class DeviceIdentifiers
{
public:
    static constexpr int unset = -1;
    /** The model identifier the tessarine answers the identity request with. */
    static constexpr int tessarineModelId = 0x0144;

    static int getProductId() noexcept { return productId.load(); }
    static void setProductId (int newProductId) noexcept { productId.store (newProductId); }

    static int getMemberId() noexcept { return memberId.load(); }
    static void setMemberId (int newMemberId) noexcept { memberId.store (newMemberId); }

private:
    static inline std::atomic<int> productId { unset };
    static inline std::atomic<int> memberId { unset };
};
} // namespace midi
