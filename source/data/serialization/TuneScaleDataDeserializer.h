#pragma once

#include "data/records/TuneScaleTraits.h"
#include "data/serialization/TuningDataDeserializer.h"

namespace x48061_data
{
/** Reads a tune scale container ("tsrnTunS") into a record. */
using TuneScaleDataDeserializer = TuningDataDeserializer<TuneScaleTraits>;
} // namespace x48061_data
