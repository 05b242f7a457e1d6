#pragma once

#include "data/actions/SetTuningDataAction.h"
#include "data/records/TuneScaleTraits.h"

namespace x48061_action
{
/** Replaces the block of a library tune scale with a given one. */
using SetTuneScaleDataAction = SetTuningDataAction<x48061_data::TuneScaleTraits>;
} // namespace x48061_action
