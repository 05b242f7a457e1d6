#pragma once

#include "data/serialization/SerializedData.h"

namespace data
{
/** Appends a container to a SerializedData: a place-holder header, then one
    section after the other; finish() fills in the container header. */
class SerializedSectionDataWriter
{
public:
    explicit SerializedSectionDataWriter (SerializedData& target);

    void writeSection (const juce::String& tag, const void* bytes, size_t size);
    void writeSection (const juce::String& tag, const juce::MemoryBlock& bytes) { writeSection (tag, bytes.getData(), bytes.getSize()); }

    /** Writes the container header over the place-holder. */
    void finish (const juce::String& tag);

private:
    juce::MemoryOutputStream stream;
    juce::int64 headerPosition;
    int numSections = 0;
    int totalLength = 0;
};
} // namespace data
