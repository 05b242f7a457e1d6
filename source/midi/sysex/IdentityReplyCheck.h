#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace x48061_midi
{
/** Reads the data of an identity reply (the whole 15-byte message): whether the
    device is a tessarine, its global channel and its version bytes. */
class IdentityReplyCheck
{
public:
    /** Recognises the model identifier configured for the device manager. */
    IdentityReplyCheck();
    explicit IdentityReplyCheck (int productId);

    /** Manufacturer 0x42 in byte 5 and byte 7 x 256 + byte 6 equal to the model
        identifier; the member code does not take part. */
    bool isTessarine (std::span<const uint8_t> reply) const noexcept;

    static int getChannel (std::span<const uint8_t> reply) noexcept;
    static std::array<int, 3> getVersion (std::span<const uint8_t> reply) noexcept;

private:
    int productId;
};
} // namespace x48061_midi
