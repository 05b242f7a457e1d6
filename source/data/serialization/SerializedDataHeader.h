#pragma once

#include <juce_core/juce_core.h>

namespace data
{
/** The 32-byte header in front of a container and of each of its sections.
    All numbers are little-endian; the last four bytes are 0xFF filler. */
struct SerializedDataHeader
{
    static constexpr int size = 32;
    static constexpr int tagLength = 8;

    /** At most 8 characters are stored; a longer tag is cut. */
    juce::String tag;
    int16_t headerLength = size;
    /** Section: the bytes after its header; container: all its sections. */
    int32_t payloadLength = 0;
    uint16_t reserved1 = 0;
    uint16_t reserved2 = 0;
    uint16_t reserved3 = 0;
    /** Container: the number of sections; section: 1. */
    int32_t count = 0;
    int32_t reserved4 = 0;
};
} // namespace data
