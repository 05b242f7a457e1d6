#pragma once

#include "data/actions/SetTuningDataAction.h"
#include "data/records/TuneOctTraits.h"

namespace x48061_action
{
/** Replaces the block of a library tune octave with a given one. */
using SetTuneOctDataAction = SetTuningDataAction<x48061_data::TuneOctTraits>;
} // namespace x48061_action
