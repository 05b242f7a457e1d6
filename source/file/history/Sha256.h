#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace file
{
/** The SHA-256 digest (FIPS 180-4) of a run of bytes, fed in any number of
    pieces. The history names each record content by it. */
class Sha256
{
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();

    void add (const void* bytes, size_t length);
    /** Ends the message; the object is not fed afterwards. */
    Digest finish();

    /** The digest of one run of bytes as 64 lower-case hexadecimal digits. */
    static std::string toHex (const Digest& digest);
    static std::string hexOf (const void* bytes, size_t length);

private:
    void processBlock (const uint8_t* block);

    std::array<uint32_t, 8> state;
    std::array<uint8_t, 64> pending {};
    size_t pendingLength = 0;
    uint64_t totalLength = 0;
};
} // namespace file
