#pragma once

#include "data/records/TuneOctData.h"
#include "file/library/TuningFileWriter.h"

namespace x48061_file
{
/** Writes a tuning octave file holding one octave. */
using TuneOctFileWriter = TuningFileWriter<x48061_data::TuneOctData, &ZipLibraryFileWriter::addTuneOct>;
} // namespace x48061_file
