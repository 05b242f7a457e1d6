/*
 * Starts the application twice on one desktop, first under an English and then under a Japanese
 * locale, and compares pictures of the menu bar and the tabs. The exact window title proves the
 * language of the title. The pictures only have to differ in one pixel, so their text is not read.
 * Each run ends before the next begins.
 */
#include "JourneyTest.h"

#include "support/MessageLoop.h"

namespace
{
/** A Japanese desktop: the application speaks Japanese in its window title,
    its menus, its tabs and its dialogs. */
class JapaneseJourneyTest : public test::JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        juce::StringPairArray preferences;
        // A receive at start-up would add a star to the title, and the exact titles waited for
        // below would not match.
        preferences.set ("AutoReceive", "0");
        writePreferences (preferences);
    }

    /** The menu bar and the tab strip of the main window as they are drawn. */
    juce::Image captureMenuBarAndTabs (test::X11Display::Window window) const
    {
        const auto bounds = desktop.getDisplay().getBounds (window);
        const auto screen = desktop.getDisplay().captureScreen();
        // The 24 rows of the menu bar and the 26 rows of the tabs make up the height of 50. With
        // the window at y = 100, the tabs come from screen rows 192 to 217 and land in rows 24 to
        // 49.
        juce::Image strips (juce::Image::RGB, 400, 50, true);
        juce::Graphics g (strips);
        g.drawImage (screen, 0, 0, 400, 24, bounds.getX(), bounds.getY(), 400, 24);
        g.drawImage (screen, 0, 24, 400, 26, bounds.getX(), bounds.getY() + 92, 400, 26);
        return strips;
    }

    // Both images must have the same size, as the two captures do, because the loops follow the
    // size of the first.
    static bool imagesDiffer (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return true;

        return false;
    }

    juce::Image runAndCapture (const juce::String& language, const juce::String& title)
    {
        // Set before the start, because a process gets its environment when it is launched.
        desktop.getEnvironment().setLocale ("LANG", language.toStdString());
        auto application = start ({}, language);
        const auto window = desktop.waitForWindow (application->getPid(), title);

        if (! window.has_value())
        {
            // This failure does not stop the test; the invalid image returned next makes its
            // isValid check do so.
            ADD_FAILURE() << "no window titled " << title << "\n" << application->getOutput();
            return {};
        }

        // Painted once the window has been shown for a moment.
        test::runMessageLoopFor (1000);
        // Captured before the File menu opens, so that an open menu cannot be what makes the two
        // pictures differ.
        const auto strips = captureMenuBarAndTabs (*window);

        if (language.startsWith ("ja"))
        {
            desktop.click (*window, { 20, 10 });
            test::runMessageLoopFor (500);
            std::cout << "the Japanese File menu, for the record: " << desktop.describeScreen ("JapaneseFileMenu") << std::endl;
            desktop.pressKeys (*window, "Escape");
        }

        application->terminate();
        EXPECT_EQ (application->waitForExit (timeoutMs), std::optional<int> (0)) << application->getOutputAndThreads();
        return strips;
    }
};

TEST_F (JapaneseJourneyTest, TitleMenusAndTabsAreJapanese)
{
    const auto english = runAndCapture ("en_US.UTF-8", "tessarine Patchbook - Untitled");
    const auto japanese = runAndCapture ("ja_JP.UTF-8", juce::String::fromUTF8 ("tessarine Patchbook - 名称未設定"));
    ASSERT_TRUE (english.isValid() && japanese.isValid());
    EXPECT_TRUE (imagesDiffer (english, japanese)) << "the menu bar and the tabs look the same in both languages";
}
} // namespace
