#pragma once

namespace ui
{
/** "Check Connection...": the connection check in a modal window. */
class ConnectionCheckDialog
{
public:
    /** Does nothing while another modal dialog is open. */
    static void show();
};
} // namespace ui
