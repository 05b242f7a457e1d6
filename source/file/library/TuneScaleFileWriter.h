#pragma once

#include "data/records/TuneScaleData.h"
#include "file/library/TuningFileWriter.h"

namespace x48061_file
{
/** Writes a tuning scale file holding one scale. */
using TuneScaleFileWriter = TuningFileWriter<x48061_data::TuneScaleData, &ZipLibraryFileWriter::addTuneScale>;
} // namespace x48061_file
