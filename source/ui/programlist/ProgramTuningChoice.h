#pragma once

#include <optional>

namespace x48061_ui
{
/** The microtuning that the first selected program plays with, as the
    program tuning dialog offers it: a list position 0 to 34 ("Equal Temp" ...
    "LM003", "UserScale1" ... "UserOctave6"). */
class ProgramTuningChoice
{
public:
    /** The position of the first selected program; empty without a selection. */
    static std::optional<int> getCurrentPosition();

    /** Stores the tuning code of a position into the first selected program as
        one undo step; false without a selection. */
    static bool choose (int listPosition);
};
} // namespace x48061_ui
