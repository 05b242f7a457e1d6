/*
 * Checks SHA-256 digests of fixed messages against known values, and checks that a message fed in
 * pieces through add and finish gives the same digest as the one-shot hexOf.
 */
#include "file/history/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST (Sha256Test, GivesTheStandardsTestVectors)
{
    struct Case
    {
        std::string message;
        const char* digest;
    };

    const Case cases[] = {
        { "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        { "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
        { "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
          "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1" },
        { std::string (1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0" },
    };

    // The size is passed along, so the empty message is a real case of 0 bytes. Cutting the
    // failure text to 20 characters keeps the million-letter case readable.
    for (const auto& testCase : cases)
        EXPECT_EQ (file::Sha256::hexOf (testCase.message.data(), testCase.message.size()), testCase.digest)
            << testCase.message.substr (0, 20);
}

TEST (Sha256Test, PiecesGiveTheDigestOfTheWhole)
{
    const std::string message (1000, 'x');
    file::Sha256 pieces;

    // Steps of 37 split 1000 bytes into 27 full pieces and a last one of 1 byte, so pieces
    // straddle the 64-byte blocks of SHA-256.
    for (size_t start = 0; start < message.size(); start += 37)
        pieces.add (message.data() + start, std::min<size_t> (37, message.size() - start));

    EXPECT_EQ (file::Sha256::toHex (pieces.finish()), file::Sha256::hexOf (message.data(), message.size()));
}
} // namespace
