#pragma once

#include "ui/gui/window/MainAppWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The application as the screenshots show it, in the language of the
    process's locale: the shared objects, a library with named programs, and
    the main window on the display. Its preferences live in a temporary
    folder, so the user's own are never read or written. */
class ScreenshotSession
{
public:
    ScreenshotSession();
    ~ScreenshotSession();

    MainAppWindow& getMainWindow() noexcept { return *window; }
    juce::ApplicationCommandManager& getCommandManager() noexcept;

    /** Lets pending repaints and asynchronous updates run. */
    static void settle();

    /** What a component looks like on screen, at a scale. */
    static juce::Image capture (juce::Component& component, float scale = 1.0f);

private:
    void fillLibrary();

    juce::TemporaryFile preferencesFolder;
    std::unique_ptr<MainAppWindow> window;
};
