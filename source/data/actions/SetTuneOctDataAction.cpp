/*
 * Overwrites the octave slot once beginChange has backed it up.
 */
#include "data/actions/SetTuneOctDataAction.h"

namespace x48061_action
{
bool SetTuneOctDataAction::perform()
{
    beginChange() = newOct;
    enterStateAfter();
    return true;
}
} // namespace x48061_action
