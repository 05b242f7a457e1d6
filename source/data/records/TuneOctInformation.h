#pragma once

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Who made a user tuning octave and what they say about it. The field names are also the
    XML element names under which the record is stored. */
struct TuneOctInformation
{
    juce::String Programmer;
    juce::String Comment;

    bool operator== (const TuneOctInformation&) const = default;
};
} // namespace x48061_data
