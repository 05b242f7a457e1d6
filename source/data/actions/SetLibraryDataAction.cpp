/*
 * Swaps the complete library contents by copying, with the previous contents held in a backup for
 * undo.
 */
#include "data/actions/SetLibraryDataAction.h"

namespace x48061_action
{
bool SetLibraryDataAction::perform()
{
    auto& library = getLibrary();

    if (backup == nullptr)
        backup = std::make_unique<x48061_data::LibraryData>();

    // Taken at every perform, before the overwrite, so a redo refreshes the copy while reusing the
    // memory allocated the first time.
    backup->copyFrom (library);
    rememberStateBefore();
    library.copyFrom (*newLibrary);
    enterStateAfter();
    return true;
}

bool SetLibraryDataAction::undo()
{
    if (backup != nullptr)
        getLibrary().copyFrom (*backup);

    returnToStateBefore();
    return true;
}
} // namespace x48061_action
