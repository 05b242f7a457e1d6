/*
 * Tests the window header by itself: its two-line program display and its two command buttons. The
 * header is built on the fixture's recording command manager, without opening a main window.
 * Display tests change the shared current program and libraries, then run the message loop until
 * the expected text shows; the button test sends mouse events through a window's peer and reads
 * the resulting command numbers from commands.performed. The data objects are singletons that
 * outlive a test, so TearDown() puts them back for the next one.
 */
#include "MainWindowFixture.h"

#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/status/SelectedProgramStatus.h"
#include "ui/gui/window/HeaderComponent.h"

#include <functional>

namespace
{
using x48061_data::CurrentProgramData;
using x48061_data::DataCenter;

class HeaderComponentTest : public test::MainWindowFixture
{
protected:
    void SetUp() override
    {
        header = std::make_unique<HeaderComponent> (commands.commandManager);
        header->setBounds (0, 0, 840, 70);
    }

    void TearDown() override
    {
        // The header goes before the data it displays is reset, and before the base class ends,
        // whose command manager it was built with.
        header.reset();
        DataCenter::getInstance().getLibrary().initialise();
        DataCenter::getInstance().getPresetLibrary().clear();
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
        CurrentProgramData::getInstance().selectLibraryProgram (0);
        test::MainWindowFixture::TearDown();
    }

    // Both lines must match at the same moment. The result is false if that does not happen while
    // the message loop runs.
    bool displayShows (const juce::String& line1, const juce::String& line2)
    {
        const auto& display = header->getProgramDisplay();
        return test::runMessageLoopUntil ([&] { return display.getLine1() == line1 && display.getLine2() == line2; });
    }

    // The index counts from 0 while the display counts from 1, so index 5 shows as Prog 006.
    static void nameLibraryProgram (int index, const juce::String& name)
    {
        DataCenter::getInstance().getLibrary().getProgram (index).setName (name);
    }

    std::unique_ptr<HeaderComponent> header;
};

TEST_F (HeaderComponentTest, DisplayShowsTheCurrentProgramInEveryMode)
{
    struct Case
    {
        const char* name;
        std::function<void()> makeCurrent;
        juce::String line1;
        juce::String line2;
    };

    // The selection below addresses this preset as number 0, which relies on the preset library
    // being empty here; TearDown() clears it for that reason.
    x48061_data::PresetData preset;
    preset.getProgram (11).setName ("Glass Pad");
    DataCenter::getInstance().getPresetLibrary().addPreset (preset);

    // Each line has int (8 - length / 2) spaces in front.
    const Case cases[] = {
        { "no program", [] { CurrentProgramData::getInstance().clearSelection(); },
          "    Prog ---", "----------------" },
        { "library program with spaces around its name",
          [] { nameLibraryProgram (5, "  Warm Bass  "); CurrentProgramData::getInstance().selectLibraryProgram (5); },
          "    Prog 006", "   Warm Bass" },
        { "last library program, name of spaces only",
          [] { nameLibraryProgram (99, "            "); CurrentProgramData::getInstance().selectLibraryProgram (99); },
          "    Prog 100", "        " },
        { "preset program", [] { CurrentProgramData::getInstance().selectPresetProgram (0, 11); },
          "   Preset 012", "   Glass Pad" },
        { "a name of the full twelve characters",
          [] { nameLibraryProgram (0, "Twelve Chars"); CurrentProgramData::getInstance().selectLibraryProgram (0); },
          "    Prog 001", "  Twelve Chars" },
    };

    // Worked through: "Prog 006" has 8 characters and gets 8 - 4 = 4 spaces; "Warm Bass", trimmed
    // to 9, gets 3.5 cut to 3. The blank name trims to length 0 and leaves just its 8 spaces, and
    // the 16 dashes get none.
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.name);
        testCase.makeCurrent();
        EXPECT_TRUE (displayShows (testCase.line1, testCase.line2))
            << "[" << header->getProgramDisplay().getLine1() << "] [" << header->getProgramDisplay().getLine2() << "]";
    }
}

TEST_F (HeaderComponentTest, DisplayFollowsARenameOfTheCurrentProgram)
{
    CurrentProgramData::getInstance().selectLibraryProgram (2);
    nameLibraryProgram (2, "Before");
    data::DataChangeBroadcaster::getInstance().notifyDataChanged();
    ASSERT_TRUE (displayShows ("    Prog 003", "     Before"));

    // The spaces around the name do not count: "After" has 5 characters, so 8 - 2.5 is cut to 5
    // spaces.
    nameLibraryProgram (2, " After ");
    data::DataChangeBroadcaster::getInstance().notifyDataChanged();
    EXPECT_TRUE (displayShows ("    Prog 003", "     After"));
}

TEST_F (HeaderComponentTest, ButtonsRunWriteAllAndReceiveAllAndFollowTheirEnabling)
{
    // The header in a window of its own, clicked as the mouse clicks.
    juce::DocumentWindow window ("header", juce::Colours::black, 0, true);
    // The fixture keeps ownership of the header; the window takes its size from it, so the 840 x
    // 70 layout stays.
    window.setContentNonOwned (header.get(), true);
    window.setVisible (true);
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return window.isShowing(); }));

    const auto click = [&] (juce::Button& button)
    {
        // Mouse positions are relative to the peer's component, so the button's centre is
        // converted first. A press followed by a release at the same point makes the click.
        auto* peer = window.getPeer();
        const auto position = peer->getComponent().getLocalPoint (&button, button.getLocalBounds().getCentre()).toFloat();
        const auto time = juce::Time::currentTimeMillis();
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys::leftButtonModifier,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time);
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys(),
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time + 10);
    };

    EXPECT_EQ (header->getWriteAllButton().getButtonText(), "WRITE ALL");
    EXPECT_EQ (header->getReceiveAllButton().getButtonText(), "RECEIVE ALL");
    // The buttons are stacked: the upper one ends at 8 + 24 = 32, and the lower one starts 5
    // pixels further down.
    EXPECT_EQ (header->getWriteAllButton().getBounds(), juce::Rectangle<int> (579, 8, 80, 24));
    EXPECT_EQ (header->getReceiveAllButton().getBounds(), juce::Rectangle<int> (579, 37, 80, 24));

    click (header->getWriteAllButton());
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return commands.performed == std::vector<int> { 27 }; }));
    click (header->getReceiveAllButton());
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return commands.performed == std::vector<int> { 27, 26 }; }));

    // The button learns of the change through the message loop, so its state has to be waited for.
    commands.disable (26);
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! header->getReceiveAllButton().isEnabled(); }));
    EXPECT_TRUE (header->getWriteAllButton().isEnabled());
    click (header->getReceiveAllButton());
    // A command that must not come gives nothing to wait for, so the loop runs for a fixed time in
    // which it could still arrive.
    test::runMessageLoopFor (50);
    EXPECT_EQ (commands.performed, (std::vector<int> { 27, 26 }));

    window.clearContentComponent();
}
} // namespace
