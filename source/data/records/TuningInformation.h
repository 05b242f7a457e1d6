#pragma once

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Who made a user tuning and what they say about it. The field names are also the
    XML element names under which the record is stored. */
struct TuningInformation
{
    juce::String Programmer;
    juce::String Comment;

    bool operator== (const TuningInformation&) const = default;
};
} // namespace x48061_data
