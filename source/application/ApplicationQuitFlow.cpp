#include "application/ApplicationQuitFlow.h"

#include "ui/window/ModalDialogState.h"

namespace x48061_application
{
bool ApplicationQuitFlow::mayQuit (ApplicationHooks& hooks, bool bringMainWindowToFront)
{
    // Refused without a word, as every command is while a dialog is open: a
    // communication window in particular is left through its own Cancel.
    if (ui::ModalDialogState::getInstance().isOpen())
        return false;

    if (bringMainWindowToFront && hooks.bringMainWindowToFront != nullptr)
        hooks.bringMainWindowToFront();

    return hooks.fileOperations == nullptr || hooks.fileOperations->checkDiscard() == 0;
}
} // namespace x48061_application
