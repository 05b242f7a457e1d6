#pragma once

#include <juce_graphics/juce_graphics.h>

#include <sys/types.h>

#include <functional>
#include <optional>

struct _XDisplay;

namespace test
{
/** The X display the tests run on, seen as another client sees it: the
    top-level windows of a process, their titles, whether they are mapped,
    where they are, and the events a window manager or a user would send. */
class X11Display
{
public:
    using Window = unsigned long;

    X11Display();
    ~X11Display();

    X11Display (const X11Display&) = delete;
    X11Display& operator= (const X11Display&) = delete;

    bool isOpen() const noexcept { return display != nullptr; }

    /** The mapped top-level windows of a process (by _NET_WM_PID). */
    juce::Array<Window> findMappedWindows (pid_t pid) const;

    /** The titles and places of every mapped application window, for
        describing what the screen showed when a test failed. */
    juce::StringArray getMappedWindowTitles() const;

    /** The whole screen as a picture. */
    juce::Image captureScreen() const;

    /** What a window shows, as a picture (invalid when it cannot be read). */
    juce::Image captureWindow (Window window) const;

    /** What a window shows on every step-th row, the first included, as a
        picture of those rows one above the other (invalid when it cannot be
        read): for watching a window in a loop without copying all of it,
        which would slow down the program being watched. */
    juce::Image captureWindowRows (Window window, int step) const;

    /** The window that the window manager has made the active one (0 when
        none or no window manager). */
    Window getActiveWindow() const;

    /** Whether a window manager runs on the display (it announces itself on
        the root window). */
    bool hasWindowManager() const;

    /** The mapped window of the process whose title is the text, if any. */
    std::optional<Window> findMappedWindowTitled (pid_t pid, const juce::String& title) const;

    /** The title (WM_NAME), read as UTF-8. */
    juce::String getTitle (Window window) const;

    /** The UTF-8 title that today's desktops read (_NET_WM_NAME). */
    juce::String getUtf8Title (Window window) const;

    /** The window a dialog belongs to (WM_TRANSIENT_FOR; 0 when none). */
    Window getTransientFor (Window window) const;

    /** The smallest and largest sizes the window asks the window manager
        for (WM_NORMAL_HINTS), as a rectangle from the one to the other; empty
        when it sets none. */
    juce::Rectangle<int> getSizeLimits (Window window) const;

    /** Position on the screen and size. */
    juce::Rectangle<int> getBounds (Window window) const;
    juce::Rectangle<int> getScreenBounds() const;

    /** What the window manager sends when the user clicks the close button. */
    void sendCloseRequest (Window window) const;

    /** A key pressed and released with Ctrl held, as the keyboard makes them,
        after giving the window the keyboard focus. Ctrl stays down until the
        condition holds (or a while has passed): an application reads the
        modifier state when it gets round to the key. */
    void pressControlKey (Window window, char key, const std::function<bool()>& handled) const;

private:
    Window readRootWindowProperty (const char* name) const;
    juce::Image capture (Window window, juce::Rectangle<int> area) const;
    void collectMappedWindows (Window parentWindow, std::optional<pid_t> pid, juce::Array<Window>& found) const;

    ::_XDisplay* display = nullptr;
};
} // namespace test
