#pragma once

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Who made a program and what they say about it. The field names are also the
    XML element names under which the record is stored. */
struct ProgramInformation
{
    juce::String Programmer;
    juce::String Comment;

    bool operator== (const ProgramInformation&) const = default;
};
} // namespace x48061_data
