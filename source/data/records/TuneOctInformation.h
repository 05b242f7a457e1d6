#pragma once

#include "data/records/TuningInformation.h"

namespace x48061_data
{
/** Who made a user tuning octave and what they say about it. */
using TuneOctInformation = TuningInformation;
} // namespace x48061_data
