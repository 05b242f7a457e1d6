/*
 * Computes SHA-256 over data that may arrive in pieces. add gathers the bytes in pending and
 * passes each full 64-byte block to processBlock, which mixes it into the eight state words.
 * finish pads the message through add itself and reads the digest from the state. An object serves
 * for one message, because finish leaves the padding mixed into its state.
 */
#include "file/history/Sha256.h"

#include <algorithm>
#include <cstring>

namespace file
{
namespace
{
constexpr std::array<uint32_t, 64> roundConstants {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2
};

// count has to lie between 1 and 31, as a shift by 32 is undefined.
constexpr uint32_t rotateRight (uint32_t value, int count) noexcept
{
    return (value >> count) | (value << (32 - count));
}
} // namespace

Sha256::Sha256()
    : state { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 }
{
}

void Sha256::add (const void* bytes, size_t length)
{
    auto* input = static_cast<const uint8_t*> (bytes);
    totalLength += length;

    while (length > 0)
    {
        // Takes what still fits: 100 bytes on an empty buffer fill one block of 64 and leave 36
        // pending.
        const auto count = std::min (length, pending.size() - pendingLength);
        std::memcpy (pending.data() + pendingLength, input, count);
        pendingLength += count;
        input += count;
        length -= count;

        if (pendingLength == pending.size())
        {
            processBlock (pending.data());
            pendingLength = 0;
        }
    }
}

Sha256::Digest Sha256::finish()
{
    // Taken before the padding, which add counts in totalLength as well.
    const auto bitLength = totalLength * 8;
    const uint8_t marker = 0x80;
    add (&marker, 1);

    const uint8_t zero = 0;
    // Leaves eight bytes for the length. After 60 message bytes and the marker, three zeros
    // complete that block and 56 more begin another.
    while (pendingLength != 56)
        add (&zero, 1);

    std::array<uint8_t, 8> lengthBytes;
    for (size_t i = 0; i < 8; ++i)
        lengthBytes[i] = (uint8_t) (bitLength >> (56 - 8 * i));
    add (lengthBytes.data(), lengthBytes.size());

    Digest digest;
    // Big-endian: byte 5 is state[1] shifted right by 16.
    for (size_t i = 0; i < 32; ++i)
        digest[i] = (uint8_t) (state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string Sha256::toHex (const Digest& digest)
{
    static constexpr const char* digits = "0123456789abcdef";
    std::string text;

    for (const auto byte : digest)
    {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }

    return text;
}

std::string Sha256::hexOf (const void* bytes, size_t length)
{
    Sha256 hash;
    hash.add (bytes, length);
    return toHex (hash.finish());
}

void Sha256::processBlock (const uint8_t* block)
{
    std::array<uint32_t, 64> words;

    // Assembled by shifts, so the byte order of the machine does not matter.
    for (size_t i = 0; i < 16; ++i)
        words[i] = (uint32_t) block[4 * i] << 24 | (uint32_t) block[4 * i + 1] << 16
                 | (uint32_t) block[4 * i + 2] << 8 | (uint32_t) block[4 * i + 3];

    for (size_t i = 16; i < 64; ++i)
    {
        const auto s0 = rotateRight (words[i - 15], 7) ^ rotateRight (words[i - 15], 18) ^ (words[i - 15] >> 3);
        const auto s1 = rotateRight (words[i - 2], 17) ^ rotateRight (words[i - 2], 19) ^ (words[i - 2] >> 10);
        // Unsigned overflow is intended: the algorithm adds modulo 2^32.
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }

    auto a = state[0], b = state[1], c = state[2], d = state[3];
    auto e = state[4], f = state[5], g = state[6], h = state[7];

    for (size_t i = 0; i < 64; ++i)
    {
        const auto t1 = h + (rotateRight (e, 6) ^ rotateRight (e, 11) ^ rotateRight (e, 25)) + ((e & f) ^ (~e & g))
                      + roundConstants[i] + words[i];
        const auto t2 = (rotateRight (a, 2) ^ rotateRight (a, 13) ^ rotateRight (a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The order matters: each variable is passed on before it is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }

    // Adding to the old state, not replacing it, chains each block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}
} // namespace file
