#pragma once

#include "data/actions/SetTuningEditAction.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/records/TuneScaleTraits.h"

namespace x48061_action
{
/** Writes the tune scale edit buffer into a library slot, as one undo step. */
using SetTuneScaleEditAction = SetTuningEditAction<x48061_data::TuneScaleTraits>;
} // namespace x48061_action
