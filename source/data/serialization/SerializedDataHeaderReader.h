#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace data
{
/** Reads one header at the current position of a stream and leaves the
    position at the header's start plus its header length. */
class SerializedDataHeaderReader
{
public:
    /** False when the stream holds less than a whole header, or the header
        announces a length below 32 or a negative payload. */
    static bool read (juce::InputStream& stream, SerializedDataHeader& header);
};
} // namespace data
