#pragma once

#include "data/records/TuneScaleTraits.h"
#include "data/serialization/TuningDataSerializer.h"

namespace x48061_data
{
/** Writes a tune scale container ("tsrnTunS"): the block in "tsrnTunSD", then the
    information document in "tsrnTunSI". */
using TuneScaleDataSerializer = TuningDataSerializer<TuneScaleTraits>;
} // namespace x48061_data
