#pragma once

#include "file/history/HistoryRecord.h"

#include <vector>

namespace file
{
/** What happened to a group of records at once: "received", "written",
    "opened" or "saved", with the library file (an absolute path) or the
    synthesizer (its output port and global channel, -1 when unknown). */
struct HistoryEvent
{
    juce::String event;
    juce::String file;
    juce::String device;
    int channel = -1;
    std::vector<HistoryRecord> records;
};
} // namespace file
