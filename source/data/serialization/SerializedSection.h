#pragma once

#include <juce_core/juce_core.h>

namespace data
{
/** One section of a serialized container as the reader keeps it. */
struct SerializedSection
{
    /** The stored tag: at most 8 characters. */
    juce::String tag;
    uint16_t reserved1 = 0;
    uint16_t reserved2 = 0;
    uint16_t reserved3 = 0;
    juce::MemoryBlock payload;
};
} // namespace data
