/*
 * Decides whether unsaved library changes may be dropped: the modified flag is read first, then a
 * modal question is asked, and only Yes runs the save callback given at construction.
 */
#include "application/gui/FileDiscardChecker.h"

#include "data/text/CBWXResource.h"
#include "data/status/DataEditStatus.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

namespace application
{
FileDiscardChecker::FileDiscardChecker (std::function<bool()> saveFlow)
    : save (std::move (saveFlow))
{
}

int FileDiscardChecker::check()
{
    if (! DataEditStatus::getInstance().isModified())
        return goOn;

    const auto& texts = CBWXResource::getInstance();

    switch (ui::AlertDialog::show (AlertDialogComponent::yesNoCancelType, texts.getText ("FileDiscardCheckTitle"),
                                   texts.getText ("FileDiscardCheckMessage")))
    {
        case AlertDialogComponent::button3Result: return stop;
        case AlertDialogComponent::button2Result: return goOn;
        // An empty callback counts as a failed save, so Yes then stops instead of losing the
        // changes.
        case AlertDialogComponent::button1Result: return save != nullptr && save() ? goOn : stop;
        default:                                  return unknownAnswer;
    }
}
} // namespace application
