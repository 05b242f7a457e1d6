/*
 * Picks numbers out of a Scala text byte by byte, taking from a ScalaByteReader it does not own,
 * so each call goes on where the last one stopped.
 */
#include "file/scala/ScalaFieldReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace x48061_file
{
std::optional<int> ScalaFieldReader::readInteger (Sign sign)
{
    int64_t value = 0;
    bool hasDigits = false;
    bool negative = false;

    for (;;)
    {
        const auto byte = reader.next();

        // Digits on a last line without a line end do not count: the field needs a byte that ends
        // it.
        if (byte == ScalaByteReader::endOfText)
            return std::nullopt;

        // Spaces do not end a number, so "1 2" reads as 12.
        if (byte == ' ')
            continue;

        if (ScalaByteReader::isDigit (byte))
        {
            // Capped after every digit, so the 64-bit value stays far from overflow however many
            // digits follow.
            value = std::min<int64_t> (value * 10 + (byte - '0'), INT_MAX);
            hasDigits = true;
            continue;
        }

        if (byte == '-' && sign == Sign::minusAnywhere)
        {
            negative = true;
            continue;
        }

        // A comment or any other text ends the line; the line that held the
        // digits completes the field.
        reader.skipRestOfLine (byte);

        if (hasDigits)
            return (int) (negative ? -value : value);
    }
}

std::optional<float> ScalaFieldReader::readDecimal()
{
    float value = 0.0f;
    float fractionStep = 1.0f;
    bool hasDigits = false;
    bool hasPeriod = false;

    for (;;)
    {
        const auto byte = reader.next();

        if (byte == ScalaByteReader::endOfText)
            return std::nullopt;

        if (byte == ' ')
            continue;

        if (byte == '.')
        {
            if (hasPeriod)
                return std::nullopt;

            hasPeriod = true;
            continue;
        }

        if (ScalaByteReader::isDigit (byte))
        {
            const auto digit = (float) (byte - '0');

            if (hasPeriod)
            {
                // For 440.25 the step becomes 0.1 and then 0.01, which adds 0.2 and 0.05 to 440.
                fractionStep *= 0.1f;
                value += digit * fractionStep;
            }
            else
            {
                value = value * 10.0f + digit;
            }

            hasDigits = true;
            continue;
        }

        // A comment skips its line; like any other byte it ends a number
        // that has digits.
        if (byte == '!')
            reader.skipRestOfLine (byte);

        // The ending byte is used up, but unless it was '!' whatever follows it on the line is
        // left for the next read.
        if (hasDigits)
            return value;
    }
}
} // namespace x48061_file
