/*
 * Creates the preset window on request and deletes it through an asynchronous update, so that a
 * close asked for by the window's own button runs after that handler has returned. Showing and
 * closing record the open state; the destructor leaves it alone.
 */
#include "ui/gui/presets/PresetWindowManager.h"

#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"

namespace x48061_ui
{
namespace
{
void recordWindowOpen (bool open)
{
    x48061_preferences::ViewPreferences::getCurrent().setBool (x48061_preferences::PreferencesKeys::showPresetWindow, open);
}
} // namespace

PresetWindowManager::~PresetWindowManager()
{
    cancelPendingUpdate();
    deleteWindowKeepingItsState();
}

void PresetWindowManager::showWindow()
{
    if (window != nullptr)
    {
        // Asked for again before a requested close has happened: it stays.
        cancelPendingUpdate();
        window->toFront (true);
        return;
    }

    window = std::make_unique<PresetWindow> (commandKeys);
    recordWindowOpen (true);
}

void PresetWindowManager::closeWindow()
{
    triggerAsyncUpdate();
}

void PresetWindowManager::handleAsyncUpdate()
{
    // The window may have been deleted while the close was pending; the recorded state then stays
    // as it was.
    if (window == nullptr)
        return;

    window.reset();
    recordWindowOpen (false);
}

void PresetWindowManager::deleteWindowKeepingItsState()
{
    if (window == nullptr)
        return;

    window.reset();
}
} // namespace x48061_ui
