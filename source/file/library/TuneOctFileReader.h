#pragma once

#include "data/records/TuneOctData.h"
#include "file/library/TuningFileReader.h"

namespace x48061_file
{
/** Reads a tuning octave file (also of the sibling synthesizers) into one octave. */
using TuneOctFileReader = TuningFileReader<x48061_data::TuneOctData, &ZipLibraryFileReader::getTuneOcts, readErrorTuneOctDataMissing>;
} // namespace x48061_file
