#pragma once

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Who made a user tuning scale and what they say about it. The field names are also the
    XML element names under which the record is stored. */
struct TuneScaleInformation
{
    juce::String Programmer;
    juce::String Comment;

    bool operator== (const TuneScaleInformation&) const = default;
};
} // namespace x48061_data
