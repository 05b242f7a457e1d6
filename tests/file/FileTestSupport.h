#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace test
{
/** Small helpers for the file tests: archives built in memory, raw byte
    edits, and external tools run as child processes. */
struct FileTestSupport
{
    using Entries = std::vector<std::pair<juce::String, juce::MemoryBlock>>;

    static juce::MemoryBlock buildArchive (const Entries& entries);
    static juce::MemoryBlock textBlock (const juce::String& text);
    static void writeFile (const juce::File& file, const juce::MemoryBlock& bytes);
    static juce::MemoryBlock readFile (const juce::File& file);

    static uint16_t readShort (const juce::MemoryBlock& bytes, size_t offset);
    static uint32_t readInt (const juce::MemoryBlock& bytes, size_t offset);
    static void writeShort (juce::MemoryBlock& bytes, size_t offset, uint16_t value);
    static void writeInt (juce::MemoryBlock& bytes, size_t offset, uint32_t value);

    /** Runs a command; returns its exit code and puts its output in output. */
    static int run (const juce::StringArray& command, juce::String& output);
};
} // namespace test
