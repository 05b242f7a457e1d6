#pragma once

#include "data/library/Singleton.h"
#include "ui/gui/window/DefaultLookAndFeel.h"
#include "ui/gui/window/MainAppWindow.h"

#include <memory>

namespace x48061_ui
{
/** Owns the main window. Making the window opens the MIDI ports and deleting
    it closes them, so the ports are open exactly while the window exists. */
class MainWindowManager : public Singleton<MainWindowManager>
{
public:
    /** Makes the main window and opens the ports; nothing when the window
        exists. */
    void createMainWindow (const MainWindowConnections& connections);

    /** Closes the ports and deletes the window, which records its position and
        size in the preferences. Nothing when there is no window. */
    void deleteMainWindow();

    MainAppWindow* getMainWindow() const noexcept { return window.get(); }

private:
    friend class Singleton<MainWindowManager>;
    MainWindowManager() = default;
    ~MainWindowManager() override;

    DefaultLookAndFeel lookAndFeel;
    std::unique_ptr<MainAppWindow> window;
};
} // namespace x48061_ui
