/*
 * Gives undoable actions the shared library and carries its modified flag across a change and its
 * undoing.
 */
#include "data/LibraryAction.h"

#include "data/DataCenter.h"
#include "data/DataEditStatus.h"

namespace x48061_action
{
x48061_data::LibraryData& LibraryAction::getLibrary()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

void LibraryAction::rememberModified()
{
    // Has to run before setModified(), or the earlier state is lost and restoreModified() does
    // nothing.
    wasModified = application::DataEditStatus::getInstance().isModified();
}

void LibraryAction::setModified()
{
    application::DataEditStatus::getInstance().setModified (true);
}

void LibraryAction::restoreModified() const
{
    auto& status = application::DataEditStatus::getInstance();

    if (! wasModified && status.isModified())
        status.setModified (false);
}
} // namespace x48061_action
