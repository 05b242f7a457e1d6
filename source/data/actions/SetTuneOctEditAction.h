#pragma once

#include "data/actions/SetTuningEditAction.h"
#include "data/current/CurrentTuneOctData.h"
#include "data/records/TuneOctTraits.h"

namespace x48061_action
{
/** Writes the tune octave edit buffer into a library slot, as one undo step. */
using SetTuneOctEditAction = SetTuningEditAction<x48061_data::TuneOctTraits>;
} // namespace x48061_action
