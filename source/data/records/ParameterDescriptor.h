#pragma once

#include <cstdint>

namespace data
{
/** Where one parameter lies in a data block, what range it has and how its
    value is shown. The descriptor tables are constant data. */
struct ParameterDescriptor
{
    const char* name;
    const char* shortName;
    const char* extraText;
    int16_t minimum;
    int16_t maximum;
    int16_t reserved1;
    int16_t reserved2;
    uint16_t offset;
    uint8_t byteCount;
    /** Bits above the value's field, counted from the most significant bit. */
    uint8_t bitPosition;
    uint8_t bitWidth;
    uint8_t isSigned;
    uint32_t category;
    uint32_t displayKind;
};

/** Names one parameter: the data kind and the index in that kind's table. */
struct ParameterReference
{
    int16_t kind;
    int16_t index;
};
} // namespace data
