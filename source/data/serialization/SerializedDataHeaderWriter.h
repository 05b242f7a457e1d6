#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace data
{
/** Writes one header at the current position of a stream. */
class SerializedDataHeaderWriter
{
public:
    static void write (juce::OutputStream& stream, const SerializedDataHeader& header);
};
} // namespace data
