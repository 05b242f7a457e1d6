/*
 * Tests the X display by opening a connection and closing it again at once.
 */
#include "application/gui/DisplayConnection.h"

#include <X11/Xlib.h>

namespace x48061_application
{
bool DisplayConnection::canOpen()
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return false;

    XCloseDisplay (display);
    return true;
}
} // namespace x48061_application
