#include "ui/gui/window/MainAppWindow.h"

#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "ui/gui/window/ScreenFittedSize.h"
#include "ui/gui/window/TooltipWindowManager.h"
#include "ui/gui/window/WindowPlacement.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"
#include "ui/window/MainWindowTitle.h"

namespace
{
using x48061_preferences::ViewPreferences;
namespace PreferencesKeys = x48061_preferences::PreferencesKeys;

const juce::Colour windowColour { 0xffd3d3d3 };
} // namespace

MainAppWindow::MainAppWindow (const x48061_ui::MainWindowConnections& connections)
    : juce::DocumentWindow ("tessarine Patchbook", windowColour, juce::DocumentWindow::allButtons, false),
      commandManager (connections.commandManager)
{
    // Everything is set before the window goes on the desktop: with the native
    // title bar, a change of title bar, look and feel or resizability makes
    // the desktop window anew, and a window already on screen would be
    // replaced by another. The native title bar from the start also makes the
    // window fit its content exactly, with no title bar of JUCE's own.
    setUsingNativeTitleBar (true);
    setLookAndFeel (&lookAndFeel);

    // The menu bar first, so that the window fits it and the whole content.
    setMenuBar (connections.menuBar);
    mainComponent = new MainComponent (connections);
    setContentOwned (mainComponent, true);
    restoreBounds();

    addKeyListener (commandManager.getKeyMappings());
    addKeyListener (&menuBarKeys);
    addKeyListener (&buttonKeys);
    addKeyListener (&focusOrderKeys);
    updateTitle();
    setResizable (true, false);

    addToDesktop();
    setVisible (true);
    mainComponent->focusProgramList();
    x48061_ui::TooltipWindowManager::getInstance().createTooltipWindow (*this);

    application::DataEditStatus::getInstance().addListener (this);
    application::LastSavedFileStatus::getInstance().addListener (this);
}

MainAppWindow::~MainAppWindow()
{
    auto& preferences = ViewPreferences::getCurrent();
    preferences.setInt (PreferencesKeys::mainWindowPositionX, rememberedBounds.getX());
    preferences.setInt (PreferencesKeys::mainWindowPositionY, rememberedBounds.getY());
    preferences.setInt (PreferencesKeys::mainWindowWidth, rememberedBounds.getWidth());
    preferences.setInt (PreferencesKeys::mainWindowHeight, rememberedBounds.getHeight());

    if (auto* status = application::LastSavedFileStatus::getInstanceWithoutCreating())
        status->removeListener (this);

    if (auto* status = application::DataEditStatus::getInstanceWithoutCreating())
        status->removeListener (this);

    if (auto* tooltips = x48061_ui::TooltipWindowManager::getInstanceWithoutCreating())
        tooltips->deleteTooltipWindow();

    // The content and the menu bar use the look and feel, which goes first.
    removeKeyListener (&focusOrderKeys);
    removeKeyListener (&buttonKeys);
    removeKeyListener (&menuBarKeys);
    // The focus that leaves the content as it goes stays with the window.
    mainComponent = nullptr;
    removeKeyListener (commandManager.getKeyMappings());
    setMenuBar (nullptr);
    clearContentComponent();
    setLookAndFeel (nullptr);
}

void MainAppWindow::restoreBounds()
{
    const auto& preferences = ViewPreferences::getCurrent();
    const auto x = preferences.getInt (PreferencesKeys::mainWindowPositionX, -1);
    const auto y = preferences.getInt (PreferencesKeys::mainWindowPositionY, -1);
    const auto height = preferences.getInt (PreferencesKeys::mainWindowHeight, getHeight());

    // A window never placed before opens centred at its natural size, and
    // without limits until the next start; the saved width is never read.
    if (x < 0 || y < 0)
    {
        centreWithSize (getWidth(), x48061_ui::ScreenFittedSize::fit ({ getWidth(), height }, std::nullopt).y);
        rememberedBounds = getBounds();
        return;
    }

    setResizeLimits (width, minimumHeight, width, maximumHeight);
    rememberedBounds = ui::WindowPlacement::keptOnScreen ({ x, y, width, juce::jlimit (minimumHeight, maximumHeight, height) });
    setBounds (rememberedBounds);
}

void MainAppWindow::updateTitle()
{
    setName (x48061_ui::MainWindowTitle::make (application::LastSavedFileStatus::getInstance().getLastSavedFile(),
                                               application::DataEditStatus::getInstance().isModified()));
}

void MainAppWindow::dataEditStatusChanged (const bool&)
{
    updateTitle();
}

void MainAppWindow::lastSavedFileChanged (const juce::String&)
{
    updateTitle();
}

void MainAppWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
}

void MainAppWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}

void MainAppWindow::closeButtonPressed()
{
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}

void MainAppWindow::focusGained (FocusChangeType)
{
    // The display gives the window the keyboard when it becomes active (at
    // start-up, or after a dialog without a focused part to return to).
    if (mainComponent != nullptr && hasKeyboardFocus (false))
        mainComponent->focusProgramList();
}
