#pragma once

#include "application/ApplicationHooks.h"

namespace x48061_application
{
/** Whether a quit request may end the application: never while a dialog is
    open; otherwise the user is asked about unsaved changes first and may
    stay. */
class ApplicationQuitFlow
{
public:
    /** The window's close button and the system bring the main window to the
        front first; the Quit command does not. */
    static bool mayQuit (ApplicationHooks& hooks, bool bringMainWindowToFront);
};
} // namespace x48061_application
