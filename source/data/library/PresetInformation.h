#pragma once

#include "data/library/LibraryData.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** The description of a preset pack. The field names are also the XML element
    names under which the record is stored. */
struct PresetInformation
{
    juce::String DataID;
    juce::String Name;
    juce::String Author;
    juce::String Copyright;
    juce::String Date;
    juce::String Prefix;
    int Version = 0;
    int NumOfProg = LibraryData::numPrograms;

    bool operator== (const PresetInformation&) const = default;
};
} // namespace x48061_data
