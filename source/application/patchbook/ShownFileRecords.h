#pragma once

#include "data/library/PresetInformation.h"
#include "data/records/ProgramData.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"

#include <optional>
#include <vector>

namespace x48061_application
{
/** The records of one file as the command-line tool shows them. */
struct ShownFileRecords
{
    /** "library", "program", "preset", "tunescale" or "tuneoct". */
    juce::String kind;
    std::vector<x48061_data::ProgramData> programs;
    std::vector<x48061_data::TuneScaleData> scales;
    std::vector<x48061_data::TuneOctData> octaves;
    std::optional<x48061_data::PresetInformation> preset;
};
} // namespace x48061_application
