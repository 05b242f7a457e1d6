/*
 * Overwrites the scale slot once beginChange has backed it up.
 */
#include "data/actions/SetTuneScaleDataAction.h"

namespace x48061_action
{
bool SetTuneScaleDataAction::perform()
{
    beginChange() = newScale;
    enterStateAfter();
    return true;
}
} // namespace x48061_action
