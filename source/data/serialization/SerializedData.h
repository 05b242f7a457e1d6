#pragma once

#include <juce_core/juce_core.h>

namespace data
{
/** A flat byte container into which records are serialized when they leave
    the object model as one blob (the clipboard). Copying copies the bytes. */
class SerializedData
{
public:
    SerializedData() = default;
    SerializedData (const void* bytes, size_t size) : bytes (bytes, size) {}
    explicit SerializedData (const juce::MemoryBlock& block) : bytes (block) {}

    const void* getData() const noexcept { return bytes.getData(); }
    size_t getSize() const noexcept { return bytes.getSize(); }

    juce::MemoryBlock& getBlock() noexcept { return bytes; }
    const juce::MemoryBlock& getBlock() const noexcept { return bytes; }

private:
    juce::MemoryBlock bytes;
};
} // namespace data
