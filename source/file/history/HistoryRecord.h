#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** One record as the history keeps it: its kind ("program", "scale",
    "octave"), its slot number (1 to 100, 1 to 6), its name and its block. */
struct HistoryRecord
{
    juce::String kind;
    int number = 0;
    juce::String name;
    juce::MemoryBlock bytes;
};
} // namespace file
