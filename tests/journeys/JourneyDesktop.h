#pragma once

#include "application/ScopedEnvironment.h"
#include "application/X11Display.h"
#include "support/TemporaryFolder.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace test
{
/** A desktop of its own for one journey: a fresh X server with a window
    manager, the user's home and runtime folders in a temporary folder, and the
    hands of a user: xdotool key presses and clicks on the windows the
    application shows. Journeys run one at a time on their own server, so no
    other test's windows take the keyboard focus. */
class JourneyDesktop
{
public:
    JourneyDesktop();
    ~JourneyDesktop();

    /** Empty when everything runs; otherwise what failed to start. */
    juce::String getStartError() const { return startError; }

    X11Display& getDisplay() const { return *x11; }
    const TemporaryFolder& getFolder() const { return folder; }
    ScopedEnvironment& getEnvironment() { return environment; }

    /** Waits (pumping the message loop) for a mapped window of the process
        with exactly this title. */
    std::optional<X11Display::Window> waitForWindow (pid_t pid, const juce::String& title, int timeoutMs = 30000) const;

    /** Activates the window, as a click on its title bar would, then types the
        keys (xdotool key names: "ctrl+q", "Return", "Escape"). */
    bool pressKeys (X11Display::Window window, const juce::String& keys) const;

    /** Types text into the window that has the keyboard focus. */
    bool typeText (X11Display::Window window, const juce::String& text) const;

    /** Moves the mouse to a point of the window (window coordinates) and clicks. */
    bool click (X11Display::Window window, juce::Point<int> point, int button = 1) const;

    /** Two clicks in quick succession at a point of the window. */
    bool doubleClick (X11Display::Window window, juce::Point<int> point) const;

    /** Presses at one point of the window, moves to another in steps and
        releases there, as a hand drags. */
    bool drag (X11Display::Window window, juce::Point<int> from, juce::Point<int> to) const;

    /** What the next file dialog answers: a path, or Cancel. JUCE's file
        chooser runs "zenity" from the PATH; the desktop puts a stand-in there
        that answers as zenity does, with the prepared path on one line. */
    void answerNextFileDialog (const std::optional<juce::File>& file) const;

    /** A failure's account of the screen: a screenshot saved under the build
        folder and the titles of the mapped windows. */
    juce::String describeScreen (const juce::String& journeyName) const;

private:
    bool writeStandInZenity();
    bool runXdotool (const juce::StringArray& arguments) const;

    TemporaryFolder folder;
    ScopedEnvironment environment;
    std::unique_ptr<juce::ChildProcess> server, windowManager;
    std::unique_ptr<X11Display> x11;
    juce::String startError;
};
} // namespace test
