/*
 * Brings up a private X server with a window manager and plays the user on it through xdotool. The
 * constructor's order matters: folders and environment, the zenity script, the server, DISPLAY,
 * then the clients that need it. It stops at the first failure and leaves the reason in
 * startError. The input methods each build one xdotool command line for runXdotool, which returns
 * false and prints the output when a step fails.
 */
#include "JourneyDesktop.h"

#include "application/ApplicationHomeFolders.h"
#include "support/MessageLoop.h"

#include <juce_graphics/juce_graphics.h>

#include <iostream>

namespace test
{
namespace
{
constexpr int startTimeoutMs = 20000;

// Blocks until the line is complete or the server's output ends. "99" and a newline give "99"; a
// server that quits without writing gives an empty string, which the constructor rejects.
juce::String readDisplayNumber (juce::ChildProcess& server)
{
    // With -displayfd the server writes the number of the display it chose
    // once it accepts clients.
    juce::String number;
    char c = 0;

    while (server.readProcessOutput (&c, 1) == 1 && c != '\n')
        number << c;

    return number.trim();
}
} // namespace

JourneyDesktop::JourneyDesktop()
{
    // Comes first because the zenity script is written into this folder and the processes started
    // below inherit this environment.
    if (! useOwnHomeAndRuntimeFolders (folder, environment))
    {
        startError = "cannot make the home and runtime folders";
        return;
    }

    if (! writeStandInZenity())
    {
        startError = "cannot write the stand-in zenity";
        return;
    }

    server = std::make_unique<juce::ChildProcess>();

    // Descriptor 1 in -displayfd is standard output, so that stream has to be captured for the
    // number to be read.
    if (! server->start ("Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp", juce::ChildProcess::wantStdOut))
    {
        startError = "cannot start Xvfb";
        return;
    }

    const auto number = readDisplayNumber (*server);

    if (number.isEmpty() || ! number.containsOnly ("0123456789"))
    {
        startError = "Xvfb did not report its display";
        return;
    }

    // Clients find the server through DISPLAY, so it is set before the connection is opened and
    // openbox starts. Number 99 becomes ":99".
    environment.set ("DISPLAY", (":" + number).toStdString());
    x11 = std::make_unique<X11Display>();

    windowManager = std::make_unique<juce::ChildProcess>();

    // With flags of 0 no output is captured, so openbox cannot block on a pipe that nobody reads.
    if (! x11->isOpen() || ! windowManager->start ("openbox --sm-disable", 0))
    {
        startError = "cannot open the display or start the window manager";
        return;
    }

    // xdotool's windowactivate, with which the input commands begin, needs a running window
    // manager.
    if (! runMessageLoopUntil ([this] { return x11->hasWindowManager(); }, startTimeoutMs))
        startError = "the window manager did not come up";
}

JourneyDesktop::~JourneyDesktop()
{
    // The connection closes before the server is killed, since Xlib by default ends the whole
    // program when its server disappears.
    x11.reset();

    // The window manager goes before its server. Either pointer is null when the constructor
    // stopped early.
    for (auto* process : { windowManager.get(), server.get() })
        if (process != nullptr && process->isRunning())
            process->kill();
}

std::optional<X11Display::Window> JourneyDesktop::waitForWindow (pid_t pid, const juce::String& title, int timeoutMs) const
{
    std::optional<X11Display::Window> window;
    // The condition stores each look in "window", so the last result is returned, empty after a
    // timeout.
    runMessageLoopUntil ([&] { return (window = x11->findMappedWindowTitled (pid, title)).has_value(); }, timeoutMs);
    return window;
}

bool JourneyDesktop::pressKeys (X11Display::Window window, const juce::String& keys) const
{
    // With --sync xdotool waits until the window is active before it sends the keys, which go to
    // the focused window.
    return runXdotool ({ "windowactivate", "--sync", juce::String (window), "key", "--clearmodifiers", "--delay", "60", keys });
}

bool JourneyDesktop::typeText (X11Display::Window window, const juce::String& text) const
{
    return runXdotool ({ "windowactivate", "--sync", juce::String (window), "type", "--delay", "40", text });
}

bool JourneyDesktop::click (X11Display::Window window, juce::Point<int> point, int button) const
{
    return runXdotool ({ "windowactivate", "--sync", juce::String (window),
                         "mousemove", "--window", juce::String (window), "--sync", juce::String (point.x), juce::String (point.y),
                         "click", juce::String (button) });
}

bool JourneyDesktop::doubleClick (X11Display::Window window, juce::Point<int> point) const
{
    // One command sends both clicks, 80 ms apart; two calls of click would put a process start
    // between them.
    return runXdotool ({ "windowactivate", "--sync", juce::String (window),
                         "mousemove", "--window", juce::String (window), "--sync", juce::String (point.x), juce::String (point.y),
                         "click", "--repeat", "2", "--delay", "80", "1" });
}

bool JourneyDesktop::drag (X11Display::Window window, juce::Point<int> from, juce::Point<int> to) const
{
    // The whole drag is one chained command, so the button stays down from mousedown to mouseup.
    juce::StringArray arguments { "windowactivate", "--sync", juce::String (window),
                                  "mousemove", "--window", juce::String (window), "--sync", juce::String (from.x), juce::String (from.y),
                                  "mousedown", "1" };
    constexpr int steps = 12;

    for (int step = 1; step <= steps; ++step)
    {
        // Multiplying before dividing makes the last step end exactly on the target. From y = 185
        // to 283, step 1 gives 193, step 6 gives 234 and step 12 gives 283; dividing first would
        // end at 281.
        const auto point = from + (to - from) * step / steps;
        arguments.addArray ({ "sleep", "0.05", "mousemove", "--window", juce::String (window), juce::String (point.x), juce::String (point.y) });
    }

    arguments.addArray ({ "sleep", "0.2", "mouseup", "1" });
    return runXdotool (arguments);
}

juce::String JourneyDesktop::describeScreen (const juce::String& journeyName) const
{
    // A failed start may leave no display, and a test's TearDown still calls this then.
    if (x11 == nullptr || ! x11->isOpen())
        return "no display";

    const auto folderForShots = juce::File (PATCHBOOK_BINARY_DIR).getChildFile ("journey-screens");
    const auto shot = folderForShots.getChildFile (juce::File::createLegalFileName (journeyName) + ".png");
    folderForShots.createDirectory();
    // FileOutputStream appends to an existing file, so an old screenshot has to go first.
    shot.deleteFile();

    juce::PNGImageFormat png;
    juce::FileOutputStream stream (shot);
    const auto saved = stream.openedOk() && png.writeImageToStream (x11->captureScreen(), stream);

    return "screen: " + (saved ? shot.getFullPathName() : juce::String ("(no screenshot)"))
           + "\nwindows: " + x11->getMappedWindowTitles().joinIntoString ("; ");
}

bool JourneyDesktop::writeStandInZenity()
{
    const auto script = folder.getFile ("bin/zenity");

    if (! script.getParentDirectory().createDirectory())
        return false;

    const auto answer = folder.getFile ("file dialog answer").getFullPathName().quoted ('\'');
    // A missing or empty answer file exits with 1, which means Cancel. The script deletes the
    // answer after printing it, so one answer serves one dialog. The path is quoted because the
    // file name contains spaces.
    const auto text = "#!/bin/sh\n"
                      "[ -s " + answer + " ] || exit 1\n"
                      "cat " + answer + "\n"
                      "rm -f " + answer + "\n";

    if (! script.replaceWithText (text, false, false, "\n") || ! script.setExecutePermission (true))
        return false;

    environment.set ("PATH", (script.getParentDirectory().getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {})).toStdString());
    // In a KDE session JUCE may choose kdialog instead of zenity.
    environment.clear ("KDE_FULL_SESSION");
    return true;
}

// No file writes an empty answer, which the script turns into Cancel. Call it before the keys that
// open the dialog.
void JourneyDesktop::answerNextFileDialog (const std::optional<juce::File>& file) const
{
    folder.getFile ("file dialog answer").replaceWithText (file.has_value() ? file->getFullPathName() + "\n" : juce::String(), false, false, "\n");
}

bool JourneyDesktop::runXdotool (const juce::StringArray& arguments) const
{
    juce::StringArray command { "xdotool" };
    command.addArray (arguments);

    juce::ChildProcess process;

    if (! process.start (command, juce::ChildProcess::wantStdErr))
        return false;

    // Reads to the end of the output before waiting, so that xdotool cannot block on a full pipe.
    const auto output = process.readAllProcessOutput();

    if (process.waitForProcessToFinish (20000) && process.getExitCode() == 0)
        return true;

    // A step that did not happen shows in the test's output.
    std::cerr << "xdotool " << arguments.joinIntoString (" ") << " failed: " << output << std::endl;
    return false;
}
} // namespace test
