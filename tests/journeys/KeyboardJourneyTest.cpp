#include "JourneyTest.h"

#include "support/MessageLoop.h"
#include "ui/gui/window/FocusMark.h"

namespace
{
const juce::String libraryTitle { "tessarine Patchbook - mine.tsrnlib" };

/** A user without a mouse: the main window's controls are reached with Tab,
    and a dialog is answered with Tab and Space. */
class KeyboardJourneyTest : public test::JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        writeLibrary (file ("synthesizer.tsrnlib"), "FROMSYNTH");
        writeLibrary (file ("mine.tsrnlib"), "MINE");
        juce::StringPairArray preferences;
        preferences.set ("AutoReceive", "0");
        writePreferences (preferences);
    }

    /** Starts with the library; returns the main window once the device
        search is over, so that no communication window takes the keys. */
    std::optional<test::X11Display::Window> startAndSettle (const juce::String& run)
    {
        application = start ({ file ("mine.tsrnlib").getFullPathName() }, run);
        const auto window = desktop.waitForWindow (application->getPid(), libraryTitle);

        if (! window.has_value() || ! waitForDeviceSearch (run))
            return std::nullopt;

        return window;
    }

    /** Where the window shows the focus mark (window coordinates), once it
        is where the test expects it or a while has passed. */
    juce::Rectangle<int> waitForFocusMark (test::X11Display::Window window,
                                           const std::function<bool (juce::Rectangle<int>)>& isWhereExpected) const
    {
        juce::Rectangle<int> found;
        test::runMessageLoopUntil ([&]
        {
            found = findFocusMark (desktop.getDisplay().captureWindow (window));
            return isWhereExpected (found);
        }, markTimeoutMs);
        return found;
    }

    static juce::Rectangle<int> findFocusMark (const juce::Image& picture)
    {
        juce::Rectangle<int> area;

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if ((picture.getPixelAt (x, y).getARGB() | 0xff000000) == ui::FocusMark::colour)
                    area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });

        return area;
    }

    /** The write's record count so far, from the synthesizer's log. */
    int countLoggedLines (const juce::String& run) const
    {
        return juce::StringArray::fromLines (file (run + "-synthesizer.log").loadFileAsString()).size();
    }

    bool writeRunsAndEnds (const juce::String& run, int linesBefore) const
    {
        // 100 programs and 12 tunings written, each acknowledged.
        return test::runMessageLoopUntil ([&] { return countLoggedLines (run) > linesBefore + 2 * 112; }, timeoutMs)
               && test::runMessageLoopUntil ([&]
               {
                   return ! desktop.getDisplay().findMappedWindowTitled (application->getPid(), "Write Library Data").has_value();
               }, timeoutMs);
    }

    void quit (test::X11Display::Window window)
    {
        desktop.pressKeys (window, "ctrl+q");
        EXPECT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
    }

    static constexpr int markTimeoutMs = 5000;

    std::unique_ptr<test::ApplicationProcess> application;
};

TEST_F (KeyboardJourneyTest, TheWriteWarningIsAnsweredWithTabAndSpaceOnly)
{
    const auto window = startAndSettle ("run");
    ASSERT_TRUE (window.has_value()) << application->getOutput();

    // Write all asks first. Tab reaches "Do not confirm this next time.",
    // Space ticks it, Tab reaches OK and Space presses it.
    desktop.pressKeys (*window, "ctrl+t");
    const auto warning = desktop.waitForWindow (application->getPid(), "Warning");
    ASSERT_TRUE (warning.has_value()) << "the write warning";
    const auto before = countLoggedLines ("run");
    for (const auto* key : { "Tab", "space", "Tab", "space" })
        desktop.pressKeys (*warning, key);

    ASSERT_TRUE (writeRunsAndEnds ("run", before)) << application->getOutput();

    // The tick was taken: the next write asks nothing.
    const auto afterFirst = countLoggedLines ("run");
    desktop.pressKeys (*window, "ctrl+t");
    ASSERT_TRUE (writeRunsAndEnds ("run", afterFirst)) << application->getOutput();
    EXPECT_FALSE (desktop.getDisplay().findMappedWindowTitled (application->getPid(), "Warning").has_value());
    quit (*window);
}

TEST_F (KeyboardJourneyTest, TabWalksTheMainWindowAndTheMarkFollows)
{
    const auto window = startAndSettle ("run");
    ASSERT_TRUE (window.has_value()) << application->getOutput();

    // A click on the fourth program's number: the list has the keyboard.
    desktop.click (*window, numberCell (3));
    const auto listMark = waitForFocusMark (*window, [] (auto r) { return r.getHeight() > 300; });
    ASSERT_GT (listMark.getHeight(), 300) << "the ring around the list: " << listMark.toString() << "\n"
                                          << desktop.describeScreen ("KeyboardListFocus");

    using Place = std::function<bool (juce::Rectangle<int>)>;
    const auto onTabStrip = [] (juce::Rectangle<int> r) { return r.getY() >= 90 && r.getBottom() <= 120 && ! r.isEmpty(); };
    const std::pair<const char*, Place> stops[] = {
        { "the fourth row's MICROTUNING cell", [] (auto r) { return r.contains (juce::Point<int> (640, numberCell (3).y)) && r.getHeight() <= 25; } },
        { "WRITE ALL", [] (auto r) { return r.contains (juce::Point<int> (619, 40)) && r.getHeight() <= 24; } },
        { "RECEIVE ALL", [] (auto r) { return r.contains (juce::Point<int> (619, 69)) && r.getHeight() <= 24; } },
        { "the PROGRAM tab", [=] (auto r) { return onTabStrip (r) && r.getX() < 20; } },
        { "the MICROTUNING tab", [=] (auto r) { return onTabStrip (r) && r.getX() > 40; } },
        { "the list again", [=] (auto r) { return r == listMark; } },
    };

    for (const auto& [what, isWhere] : stops)
    {
        desktop.pressKeys (*window, "Tab");
        const auto mark = waitForFocusMark (*window, isWhere);
        EXPECT_TRUE (isWhere (mark)) << what << ": the mark is at " << mark.toString() << "\n"
                                     << desktop.describeScreen (juce::String ("KeyboardFocus ") + what);
    }

    // Shift+Tab back onto the MICROTUNING tab, Space opens its page, and
    // Tab goes on to the page's first slot button.
    for (const auto* key : { "shift+Tab", "space", "Tab" })
        desktop.pressKeys (*window, key);

    const Place onFirstSlot = [] (auto r) { return r.contains (juce::Point<int> (153, 180)) && r.getHeight() <= 24; };
    const auto mark = waitForFocusMark (*window, onFirstSlot);
    EXPECT_TRUE (onFirstSlot (mark)) << "the first scale slot: the mark is at " << mark.toString() << "\n"
                                     << desktop.describeScreen ("KeyboardTuningPage");
    quit (*window);
}
} // namespace
