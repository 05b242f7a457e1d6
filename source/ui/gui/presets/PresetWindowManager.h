#pragma once

#include "data/library/Singleton.h"
#include "ui/gui/presets/PresetWindow.h"

#include <memory>

namespace x48061_ui
{
/** Owns the preset window, of which there is at most one. The preference
    "ShowPresetWindow" follows whether the user has it open, so that it opens
    again at the next start. */
class PresetWindowManager : public Singleton<PresetWindowManager>,
                            private juce::AsyncUpdater
{
public:
    /** Opens the window and records that it is open; a window that is open
        already is only brought to the front (and no longer closed when a
        close was still pending). */
    void showWindow();

    /** Closes the window soon (not from inside its own event handling) and
        records that it is closed. */
    void closeWindow();

    /** Deletes the window without changing "ShowPresetWindow": at the end of
        the run, an open window opens again at the next start. */
    void deleteWindowKeepingItsState();

    /** The application's command key mappings, given to every window opened
        from now on (nullptr: none). They must outlive the window. */
    void setCommandKeys (juce::KeyListener* keys) noexcept { commandKeys = keys; }

    bool isWindowOpen() const noexcept { return window != nullptr; }
    PresetWindow* getWindow() const noexcept { return window.get(); }

private:
    friend class Singleton<PresetWindowManager>;
    PresetWindowManager() = default;
    ~PresetWindowManager() override;

    void handleAsyncUpdate() override;

    std::unique_ptr<PresetWindow> window;
    juce::KeyListener* commandKeys = nullptr;
};
} // namespace x48061_ui
