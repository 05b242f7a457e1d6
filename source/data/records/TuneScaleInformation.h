#pragma once

#include "data/records/TuningInformation.h"

namespace x48061_data
{
/** Who made a user tuning scale and what they say about it. */
using TuneScaleInformation = TuningInformation;
} // namespace x48061_data
