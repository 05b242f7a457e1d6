/*
 * Initialises what beginChangeWithBackup() returns, then enters the after state and reports
 * success.
 */
#include "data/actions/InitializeProgramDataAction.h"

namespace x48061_action
{
bool InitializeProgramDataAction::perform()
{
    beginChangeWithBackup().initialise();
    enterStateAfter();
    return true;
}
} // namespace x48061_action
