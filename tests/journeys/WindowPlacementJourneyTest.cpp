#include "JourneyTest.h"

#include "support/MessageLoop.h"

namespace
{
const juce::String untitled { "tessarine Patchbook - Untitled" };

/** A user who starts the application again and again under a window manager
    that frames its windows: the window opens where and as large as it was
    left, within its size limits, and always on the screen. */
class WindowPlacementJourneyTest : public test::JourneyTest
{
protected:
    void writePlace (juce::Point<int> position, int height) const
    {
        juce::StringPairArray preferences;
        preferences.set ("AutoReceive", "0");
        preferences.set ("MainWindowPositionX", juce::String (position.x));
        preferences.set ("MainWindowPositionY", juce::String (position.y));
        preferences.set ("MainWindowHeight", juce::String (height));
        writePreferences (preferences);
    }

    /** Starts the application, waits until its window's place is as
        expected (the window manager frames it a moment after it maps) and
        stays so, and returns that place; quits it with Ctrl+Q. */
    juce::Rectangle<int> runOnce (const juce::String& run, const std::function<bool (juce::Rectangle<int>)>& expected,
                                  const std::function<void (test::X11Display::Window)>& whileOpen = {})
    {
        auto application = start ({}, run);
        const auto window = desktop.waitForWindow (application->getPid(), untitled);

        if (! window.has_value())
        {
            ADD_FAILURE() << application->getOutput();
            return {};
        }

        auto& display = desktop.getDisplay();
        test::runMessageLoopUntil ([&] { return expected (display.getBounds (*window)); }, 5000);
        test::runMessageLoopFor (500);
        const auto bounds = display.getBounds (*window);

        if (whileOpen)
            whileOpen (*window);

        desktop.pressKeys (*window, "ctrl+q");
        EXPECT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutput();
        return bounds;
    }
};

TEST_F (WindowPlacementJourneyTest, TheWindowOpensWhereItWasLeftAtEveryStart)
{
    const juce::Rectangle<int> place { 381, 360, 840, 640 };
    writePlace (place.getPosition(), place.getHeight());

    for (const auto* run : { "first", "second", "third" })
    {
        SCOPED_TRACE (run);
        const auto bounds = runOnce (run, [&] (auto now) { return now == place; }, [&] (test::X11Display::Window window)
        {
            EXPECT_EQ (desktop.getDisplay().getSizeLimits (window), juce::Rectangle<int> (840, 620, 0, 780))
                << "840 wide, 620 to 1400 high";
        });
        EXPECT_EQ (bounds, place);
    }
}

TEST_F (WindowPlacementJourneyTest, AWindowLeftOffTheScreenOpensOnIt)
{
    writePlace ({ 5000, 4000 }, 640);
    const auto screen = desktop.getDisplay().getScreenBounds();
    const auto bounds = runOnce ("off-screen", [&] (auto now) { return screen.contains (now); });

    EXPECT_EQ (bounds.getWidth(), 840);
    EXPECT_TRUE (screen.contains (bounds)) << bounds.toString() << " on " << screen.toString();
}

TEST_F (WindowPlacementJourneyTest, TheFirstStartShowsTheWholeContentBelowTheMenuBar)
{
    juce::StringPairArray preferences;
    preferences.set ("AutoReceive", "0");
    writePreferences (preferences);

    // The menu bar (20) above the content (520), which is not cut short.
    EXPECT_EQ (runOnce ("first-start", [] (auto now) { return now.getHeight() == 540; }).getHeight(), 540);
}
} // namespace
