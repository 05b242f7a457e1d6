#pragma once

#include "data/records/TuneOctTraits.h"
#include "data/serialization/TuningDataSerializer.h"

namespace x48061_data
{
/** Writes a tune octave container ("tsrnTunO"): the block in "tsrnTunOD", then the
    information document in "tsrnTunOI". */
using TuneOctDataSerializer = TuningDataSerializer<TuneOctTraits>;
} // namespace x48061_data
