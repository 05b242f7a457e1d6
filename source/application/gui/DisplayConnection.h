#pragma once

namespace x48061_application
{
/** Whether the X display that the windows would use can be opened at all:
    without one the window library would crash at its first window. */
class DisplayConnection
{
public:
    static bool canOpen();

private:
    DisplayConnection() = delete;
};
} // namespace x48061_application
