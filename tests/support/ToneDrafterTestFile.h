#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** A tone-drafter library file as the maker's editor writes it: 100 programs
    whose bytes are all the program's number (1 to 100), and the two global
    sections without data. */
struct ToneDrafterTestFile
{
    static juce::MemoryBlock build();
};
} // namespace test
