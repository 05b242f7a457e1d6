#pragma once

#include "data/records/TuneOctTraits.h"
#include "data/serialization/TuningDataDeserializer.h"

namespace x48061_data
{
/** Reads a tune octave container ("tsrnTunO") into a record. */
using TuneOctDataDeserializer = TuningDataDeserializer<TuneOctTraits>;
} // namespace x48061_data
