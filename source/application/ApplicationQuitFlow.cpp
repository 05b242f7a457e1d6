/*
 * Decides whether the application may quit, optionally raising the main window before the discard
 * check.
 */
#include "application/ApplicationQuitFlow.h"

namespace x48061_application
{
bool ApplicationQuitFlow::mayQuit (ApplicationHooks& hooks, bool bringMainWindowToFront)
{
    if (bringMainWindowToFront && hooks.bringMainWindowToFront != nullptr)
        hooks.bringMainWindowToFront();

    // Without file operations quitting is allowed; otherwise only a result of 0 permits it.
    return hooks.fileOperations == nullptr || hooks.fileOperations->checkDiscard() == 0;
}
} // namespace x48061_application
