#pragma once

#include "data/records/TuneScaleData.h"
#include "file/library/TuningFileReader.h"

namespace x48061_file
{
/** Reads a tuning scale file (also of the sibling synthesizers) into one scale. */
using TuneScaleFileReader = TuningFileReader<x48061_data::TuneScaleData, &ZipLibraryFileReader::getTuneScales, readErrorTuneScaleDataMissing>;
} // namespace x48061_file
