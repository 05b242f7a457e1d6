/*
 * Ties each library change to an edit state in DataEditStatus. A perform calls rememberStateBefore
 * before it touches the library and enterStateAfter once the change is made; undo restores the
 * data and then calls returnToStateBefore.
 */
#include "data/actions/LibraryAction.h"

#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"

namespace x48061_action
{
x48061_data::LibraryData& LibraryAction::getLibrary()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

void LibraryAction::rememberStateBefore()
{
    stateBefore = application::DataEditStatus::getInstance().getState();
}

void LibraryAction::enterStateAfter()
{
    auto& status = application::DataEditStatus::getInstance();

    // Made at the first perform only, so a redo brings back the same id and a library saved after
    // the change counts as unmodified again.
    if (! stateAfter.has_value())
        stateAfter = status.makeNewState();

    status.enterState (*stateAfter);
}

void LibraryAction::returnToStateBefore() const
{
    application::DataEditStatus::getInstance().enterState (stateBefore);
}
} // namespace x48061_action
