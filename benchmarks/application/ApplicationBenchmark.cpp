// The application's own benchmark: start-up time against an empty JUCE
// window, processor time while idle, peak memory after Receive all with the
// preset window open, and Receive all at MIDI wire speed against the time its
// bytes take on the wire. It starts the real executables on the X display
// given by DISPLAY (run it under xvfb-run) and prints one table; the exit
// status is 1 when a figure misses its target.

#include "application/ApplicationHomeFolders.h"
#include "application/ApplicationProcess.h"
#include "application/X11Display.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace
{
constexpr int startRuns = 9;
constexpr int idleSeconds = 30;
constexpr int timeoutMs = 60000;
const juce::String untitled { "tessarine Patchbook - Untitled" };

struct Figure
{
    juce::String name, value, target;
    bool met;
};

/** A home of its own for every run, with the preferences a previous run left. */
class BenchmarkRun
{
public:
    explicit BenchmarkRun (const juce::StringPairArray& preferences)
    {
        test::useOwnHomeAndRuntimeFolders (folder, environment);
        juce::XmlElement root ("PreferencesData");

        for (const auto& key : preferences.getAllKeys())
            root.createNewChildElement (key)->setAttribute ("Value", preferences[key]);

        const auto file = folder.getFile ("home/.config/VELM/VELM tessarine Patchbook/PreferencesData.xml");
        file.getParentDirectory().createDirectory();
        root.writeTo (file);
    }

    juce::File file (const juce::String& name) const { return folder.getFile (name); }

private:
    test::TemporaryFolder folder;
    test::ScopedEnvironment environment;
};

juce::StringPairArray preferences (bool autoReceive, bool presetWindow)
{
    juce::StringPairArray values;
    values.set ("AutoReceive", autoReceive ? "1" : "0");
    values.set ("ShowPresetWindow", presetWindow ? "1" : "0");
    return values;
}

double secondsSince (juce::int64 ticks)
{
    return juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - ticks);
}

/** A window counts as painted once a fifth of it is no longer the black of a
    window that has nothing drawn in it yet. (The main window's program list
    is black itself; its menu bar, header and tabs are not.) Every eighth
    pixel of every eighth row is looked at; only those rows are read from the
    display, as reading the whole window at every look takes the display
    server and this program tens of milliseconds, which the program being
    timed would otherwise share its processors with. */
bool isPainted (const test::X11Display& x11, test::X11Display::Window window)
{
    const auto rows = x11.captureWindowRows (window, 8);

    if (! rows.isValid())
        return false;

    int drawn = 0, all = 0;

    for (int y = 0; y < rows.getHeight(); ++y)
        for (int x = 0; x < rows.getWidth(); x += 8, ++all)
            drawn += rows.getPixelAt (x, y).getARGB() != 0xff000000u ? 1 : 0;

    return drawn * 5 > all;
}

std::optional<test::X11Display::Window> waitForPaintedWindow (const test::X11Display& x11, pid_t pid, const juce::String& title)
{
    std::optional<test::X11Display::Window> window;
    const auto painted = test::runMessageLoopUntil ([&]
    {
        window = x11.findMappedWindowTitled (pid, title);
        return window.has_value() && isPainted (x11, *window);
    }, timeoutMs);

    return painted ? window : std::nullopt;
}

/** Seconds from starting the process to its window painted. */
std::optional<double> timeToPaintedWindow (const test::X11Display& x11, const juce::String& executable,
                                           const juce::StringArray& arguments, const juce::String& title)
{
    const BenchmarkRun run (preferences (false, false));
    const auto start = juce::Time::getHighResolutionTicks();
    test::ApplicationProcess process (arguments, run.file ("output.log"), executable);

    if (! waitForPaintedWindow (x11, process.getPid(), title).has_value())
        return std::nullopt;

    const auto seconds = secondsSince (start);
    process.terminate();
    process.waitForExit (timeoutMs);
    return seconds;
}

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values[values.size() / 2];
}

Figure measureStartUp (const test::X11Display& x11)
{
    std::vector<double> application, reference;

    for (int i = 0; i < startRuns; ++i)
    {
        const auto empty = timeToPaintedWindow (x11, PATCHBOOK_EMPTY_WINDOW_PATH, {}, "Empty window");
        const auto full = timeToPaintedWindow (x11, PATCHBOOK_APPLICATION_PATH, { "--virtual" }, untitled);

        if (! empty.has_value() || ! full.has_value())
            return { "Start-up to the main window painted", "no window", "ratio < 1.5", false };

        reference.push_back (*empty);
        application.push_back (*full);
    }

    const auto ratio = median (application) / median (reference);
    return { "Start-up to the main window painted (median of " + juce::String (startRuns) + ")",
             juce::String (juce::roundToInt (median (application) * 1000.0)) + " ms against "
                 + juce::String (juce::roundToInt (median (reference) * 1000.0))
                 + " ms for an empty window: ratio " + juce::String (ratio, 2),
             "ratio < 1.5", ratio < 1.5 };
}

/** Processor time of the whole process so far, in seconds. */
double processorSeconds (pid_t pid)
{
    const auto fields = juce::StringArray::fromTokens (
        juce::File ("/proc/" + juce::String (pid) + "/stat").loadFileAsString().fromLastOccurrenceOf (")", false, false), true);
    // After the name: state is field 3, utime field 14 and stime field 15.
    const auto ticks = fields[11].getLargeIntValue() + fields[12].getLargeIntValue();
    return (double) ticks / (double) ::sysconf (_SC_CLK_TCK);
}

/** The share of one core a process takes while its window is open and idle,
    in per cent; nothing when the window did not appear. */
std::optional<double> idleShare (const test::X11Display& x11, const juce::String& executable,
                                 const juce::StringArray& arguments, const juce::String& title)
{
    const BenchmarkRun run (preferences (false, false));
    test::ApplicationProcess process (arguments, run.file ("output.log"), executable);

    if (! waitForPaintedWindow (x11, process.getPid(), title).has_value())
        return std::nullopt;

    // Start-up, the device search included, is over well before this.
    test::runMessageLoopFor (3000);
    const auto before = processorSeconds (process.getPid());
    test::runMessageLoopFor (idleSeconds * 1000);
    const auto share = (processorSeconds (process.getPid()) - before) / idleSeconds * 100.0;

    process.terminate();
    process.waitForExit (timeoutMs);
    return share;
}

Figure measureIdle (const test::X11Display& x11)
{
    const juce::String name { "Processor time with the window open and idle for " + juce::String (idleSeconds) + " s" };
    const auto application = idleShare (x11, PATCHBOOK_APPLICATION_PATH, { "--virtual" }, untitled);
    // The empty window shows what the UI library's window alone costs here.
    const auto reference = idleShare (x11, PATCHBOOK_EMPTY_WINDOW_PATH, {}, "Empty window");

    if (! application.has_value() || ! reference.has_value())
        return { name, "no window", "< 0.2 %", false };

    return { name, juce::String (*application, 3) + " % of one core against " + juce::String (*reference, 3) + " % for an empty window",
             "< 0.2 %", *application < 0.2 };
}

Figure measurePeakMemory (const test::X11Display& x11)
{
    const BenchmarkRun run (preferences (true, true));
    test::ApplicationProcess process ({ "--virtual" }, run.file ("output.log"));

    // The received library has unsaved changes: the title gains its mark.
    if (! waitForPaintedWindow (x11, process.getPid(), untitled + "*").has_value())
        return { "Peak resident memory after Receive all with the preset window open", "Receive all did not end", "< 80 MB", false };

    test::runMessageLoopFor (1000);
    const auto status = juce::StringArray::fromLines (juce::File ("/proc/" + juce::String (process.getPid()) + "/status").loadFileAsString());
    double megabytes = 0.0;

    for (const auto& line : status)
        if (line.startsWith ("VmHWM:"))
            megabytes = line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue() / 1024.0;

    process.terminate();
    process.waitForExit (timeoutMs);
    return { "Peak resident memory after Receive all with the preset window open",
             juce::String (megabytes, 1) + " MB", "< 80 MB", megabytes > 0.0 && megabytes < 80.0 };
}

/** Bytes in the lines of the virtual synthesizer's log from a line on. */
int countLoggedBytes (const juce::File& log, int fromLine)
{
    const auto lines = juce::StringArray::fromLines (log.loadFileAsString());
    int bytes = 0;

    for (int i = fromLine; i < lines.size(); ++i)
        bytes += juce::StringArray::fromTokens (lines[i].substring (2), true).size();

    return bytes;
}

int countLogLines (const juce::File& log)
{
    return juce::StringArray::fromLines (log.loadFileAsString().trimEnd()).size();
}

Figure measureReceiveAtWireSpeed (const test::X11Display& x11)
{
    constexpr double baud = 31250.0;
    const BenchmarkRun run (preferences (false, false));
    const auto log = run.file ("synthesizer.log");
    test::ApplicationProcess process ({ "--virtual", "--virtual-baud=31250", "--virtual-log=" + log.getFullPathName() },
                                      run.file ("output.log"));
    const juce::String name { "Receive all at 31250 baud against the wire time of its bytes" };

    const auto window = waitForPaintedWindow (x11, process.getPid(), untitled);

    // The device search has been answered once the synthesizer has sent something.
    if (! window.has_value() || ! test::runMessageLoopUntil ([&] { return log.loadFileAsString().contains ("< "); }, timeoutMs))
        return { name, "no window or no device", "within 3 %", false };

    // The device search waits 1.5 s for the answers of every port before it
    // ends; a receive asked for earlier starts only then.
    test::runMessageLoopFor (3000);
    const auto firstLine = countLogLines (log);
    // Only the one window's title is read while waiting, so that the polling
    // takes as little as possible from the application and the X server.
    const auto received = [&] { return x11.getTitle (*window) == untitled + "*"; };
    const auto started = [&] { return countLogLines (log) > firstLine; };
    const auto start = juce::Time::getHighResolutionTicks();

    x11.pressControlKey (*window, 'l', started);

    if (! test::runMessageLoopUntil (received, 10 * timeoutMs))
        return { name, "Receive all did not end", "within 3 %", false };

    const auto seconds = secondsSince (start);
    const auto wire = countLoggedBytes (log, firstLine) * 10.0 / baud;
    const auto excess = (seconds - wire) / wire * 100.0;

    process.terminate();
    process.waitForExit (timeoutMs);
    return { name, juce::String (seconds, 3) + " s for " + juce::String (wire, 3) + " s on the wire: "
                       + (excess >= 0 ? "+" : "") + juce::String (excess, 2) + " %",
             "within 3 %", std::abs (excess) <= 3.0 };
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const test::X11Display x11;

    if (! x11.isOpen())
    {
        std::cerr << "application_benchmark needs an X display (run it under xvfb-run)" << std::endl;
        return 2;
    }

    // Every measure by default, or only those named on the command line.
    const std::vector<std::pair<juce::String, Figure (*) (const test::X11Display&)>> measures {
        { "start-up", measureStartUp }, { "idle", measureIdle }, { "memory", measurePeakMemory }, { "receive", measureReceiveAtWireSpeed }
    };
    juce::StringArray chosen;

    for (int i = 1; i < argc; ++i)
        chosen.add (argv[i]);

    std::vector<Figure> figures;

    for (const auto& [name, measure] : measures)
        if (chosen.isEmpty() || chosen.contains (name))
            figures.push_back (measure (x11));

    if (figures.empty())
    {
        std::cerr << "usage: application_benchmark [start-up] [idle] [memory] [receive]" << std::endl;
        return 2;
    }

    bool allMet = true;

    std::cout << "| Measure | Result | Target | Met |\n|---|---|---|---|\n";

    for (const auto& figure : figures)
    {
        std::cout << "| " << figure.name << " | " << figure.value << " | " << figure.target << " | " << (figure.met ? "yes" : "no") << " |\n";
        allMet = allMet && figure.met;
    }

    return allMet ? 0 : 1;
}
