#pragma once

#include "file/scala/ScalaByteReader.h"

#include <optional>

namespace x48061_file
{
/** The number fields shared by the Scala scale and keyboard map files. */
class ScalaFieldReader
{
public:
    enum class Sign
    {
        unsignedOnly,
        minusAnywhere ///< a "-" anywhere in the field makes the value negative
    };

    explicit ScalaFieldReader (ScalaByteReader& source) : reader (source) {}

    /** A decimal integer field: comments and other text are skipped line by
        line until digits appear; the field ends with the line that holds them.
        Values too large for an int stay at the largest int. Empty at the end
        of the text. */
    std::optional<int> readInteger (Sign sign = Sign::unsignedOnly);

    /** A decimal number with at most one period (the keyboard map's reference
        frequency). Empty when a second period appears or the text ends. */
    std::optional<float> readDecimal();

private:
    ScalaByteReader& reader;
};
} // namespace x48061_file
