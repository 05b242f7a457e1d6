/*
 * Tests the complete main window: title, geometry, pages, focus, shortcuts, menus, dropped files,
 * tooltips and preferences. A test opens the window through the fixture, changes shared status or
 * feeds input to the window's peer, and runs the message loop until the effect shows. Commands and
 * file operations end in the fixture's recording objects, whose lists are then compared. The
 * status objects and preferences are shared, so the order of resetting them and of opening and
 * closing the window matters throughout.
 */
#include "GuiTestSupport.h"
#include "MainWindowFixture.h"

#include "application/FileAccessProcessor.h"
#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/status/SelectedProgramStatus.h"
#include "support/TemporaryFolder.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"
#include "ui/gui/window/ProgramPaneComponent.h"
#include "ui/gui/window/TooltipWindowManager.h"
#include "ui/gui/tuning/TuningPaneComponent.h"

#include <optional>

namespace
{
using x48061_preferences::PreferencesData;

class MainAppWindowTest : public test::MainWindowFixture
{
protected:
    void SetUp() override
    {
        application::DataEditStatus::getInstance().setModified (false);
        application::LastSavedFileStatus::getInstance().setLastSavedFile ({});
        // Gives change notices from the resets time to be delivered before a test opens its
        // window.
        test::runMessageLoopFor (20);
    }

    void TearDown() override
    {
        // The window goes first, so the resets below do not act on a live one.
        test::MainWindowFixture::TearDown();
        application::DataEditStatus::getInstance().setModified (false);
        application::LastSavedFileStatus::getInstance().setLastSavedFile ({});
        test::runMessageLoopFor (20);
    }

    // Needs an open window. The title follows status changes through the message loop, so it is
    // polled rather than read once.
    bool titleBecomes (const juce::String& title)
    {
        return test::runMessageLoopUntil ([&] { return window->getName() == title; });
    }

    // The user area leaves out desktop panels, and it is this area that an unplaced window is
    // centred in. A display must be present, as the pointer is used unchecked.
    static juce::Rectangle<int> screenArea()
    {
        return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    }
};

TEST_F (MainAppWindowTest, TitleNamesTheFileAfterItsLastSlashAndMarksUnsavedChanges)
{
    auto& window = openWindow();
    EXPECT_EQ (window.getName(), "tessarine Patchbook - Untitled");

    application::DataEditStatus::getInstance().setModified (true);
    EXPECT_TRUE (titleBecomes ("tessarine Patchbook - Untitled*")) << window.getName();

    test::TemporaryFolder folder;
    // The folder's name has a space and a dot, so a title cut at the wrong place would show; from
    // "My Sounds.d/a.tsrnlib" just "a.tsrnlib" remains.
    const auto file = folder.getFile ("My Sounds.d/a.tsrnlib");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    // Saving changes both parts of the title at once: the file name replaces Untitled and the
    // asterisk goes.
    ASSERT_EQ (x48061_application::FileAccessProcessor().saveLibrary (file), 0);
    EXPECT_TRUE (titleBecomes ("tessarine Patchbook - a.tsrnlib")) << window.getName();

    application::DataEditStatus::getInstance().setModified (true);
    EXPECT_TRUE (titleBecomes ("tessarine Patchbook - a.tsrnlib*")) << window.getName();
}

TEST_F (MainAppWindowTest, GeometryComesFromThePreferences)
{
    // An empty saved value means that no geometry is written at all. The centred flag also decides
    // which size limits are expected.
    struct Case
    {
        const char* name;
        std::optional<juce::Rectangle<int>> saved; // x, y, width, height as written
        bool centred;
        int height;
    };

    // A placed window has its height held between 620 and 1400, so 2000 becomes 1400 and 300
    // becomes 620. With a negative x the window is centred but keeps its saved height of 900, and
    // a height beyond the screen is cut to the user area. The 520 of a first start lies below 620,
    // which is possible because a centred window does not get these limits.
    const Case cases[] = {
        { "first start", std::nullopt, true, 520 },
        { "negative x counts as missing", juce::Rectangle<int> (-5, 100, 840, 900), true, 900 },
        { "not placed and taller than the screen", juce::Rectangle<int> (-1, -1, 840, 1000000000), true,
          juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getHeight() },
        { "too tall", juce::Rectangle<int> (100, 60, 840, 2000), false, 1400 },
        { "too short", juce::Rectangle<int> (100, 60, 840, 300), false, 620 },
        { "saved width is not read", juce::Rectangle<int> (120, 90, 1000, 700), false, 700 },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.name);
        // Discards the values of the previous case, including those its window wrote on closing.
        // References taken earlier are invalid from here on, so the instance is fetched again
        // below.
        PreferencesData::deleteInstance();

        if (testCase.saved.has_value())
        {
            auto& preferences = PreferencesData::getInstance();
            preferences.setInt ("MainWindowPositionX", testCase.saved->getX());
            preferences.setInt ("MainWindowPositionY", testCase.saved->getY());
            preferences.setInt ("MainWindowWidth", testCase.saved->getWidth());
            preferences.setInt ("MainWindowHeight", testCase.saved->getHeight());
        }

        const auto bounds = openWindow().getBounds();
        // The constrainer belongs to the window that openWindow() has just stored, so it may be
        // used until closeWindow().
        const auto* constrainer = window->getConstrainer();
        EXPECT_EQ (bounds.getWidth(), 840);
        EXPECT_EQ (bounds.getHeight(), testCase.height);

        if (testCase.centred)
        {
            // Halving an odd difference between screen and window size rounds, which can move the
            // centre by a pixel.
            EXPECT_LE (bounds.getCentre().getDistanceFrom (screenArea().getCentre()), 1);
            EXPECT_GT (constrainer->getMaximumHeight(), 1400) << "no limits until the next start";
            EXPECT_GT (constrainer->getMaximumWidth(), 840);
        }
        else
        {
            EXPECT_EQ (bounds.getPosition(), testCase.saved->getPosition());
            EXPECT_EQ (constrainer->getMinimumWidth(), 840);
            EXPECT_EQ (constrainer->getMaximumWidth(), 840);
            EXPECT_EQ (constrainer->getMinimumHeight(), 620);
            EXPECT_EQ (constrainer->getMaximumHeight(), 1400);
        }

        // The window writes its geometry to the preferences when it goes, so it is closed before
        // the next turn deletes them.
        closeWindow();
    }
}

TEST_F (MainAppWindowTest, WritesItsLastPositionAndSizeWhenItGoes)
{
    auto& preferences = PreferencesData::getInstance();
    // A saved position makes this a placed window, with heights from 620 to 1400 allowed; the 1000
    // set below lies within that.
    preferences.setInt ("MainWindowPositionX", 100);
    preferences.setInt ("MainWindowPositionY", 60);
    preferences.setInt ("MainWindowHeight", 900);

    auto& window = openWindow();
    window.setBounds (150, 70, 840, 1000);
    // The second move makes the last position differ from the one given with the size, so the
    // values read below show which was kept.
    window.setTopLeftPosition (160, 80);
    // Writing happens as the window is destroyed, so the preferences are read after this. The
    // default of -1 would reveal a missing value.
    closeWindow();

    EXPECT_EQ (preferences.getInt ("MainWindowPositionX", -1), 160);
    EXPECT_EQ (preferences.getInt ("MainWindowPositionY", -1), 80);
    EXPECT_EQ (preferences.getInt ("MainWindowWidth", -1), 840);
    EXPECT_EQ (preferences.getInt ("MainWindowHeight", -1), 1000);
}

TEST_F (MainAppWindowTest, HeaderAboveTwoPagesThatReachBelowTheWindow)
{
    auto& window = openWindow();
    auto& content = window.getMainComponent();
    auto& tabs = content.getTabs();

    EXPECT_EQ (content.getHeader().getBounds(), juce::Rectangle<int> (0, 0, 840, 70));
    // The tabs start 70 pixels down yet are as tall as the whole content. With a content height of
    // 500 they run from 70 to 570, so their last 70 pixels lie outside the window.
    EXPECT_EQ (tabs.getBounds(), juce::Rectangle<int> (0, 70, 840, content.getHeight()));
    EXPECT_EQ (tabs.getTabBarDepth(), 30);
    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ({ "PROGRAM", "MICROTUNING" }));
    EXPECT_EQ (tabs.getCurrentTabIndex(), 0);
    EXPECT_EQ (tabs.getTabBackgroundColour (0), juce::Colour (0xffd3d3d3));

    auto* programPane = dynamic_cast<ProgramPaneComponent*> (tabs.getTabContentComponent (0));
    ASSERT_NE (programPane, nullptr);
    // The left pane gives up the 70 pixels that lie below the window's edge, which keeps its end
    // visible.
    EXPECT_EQ (programPane->getLeftPane().getHeight(), programPane->getHeight() - 70);
    EXPECT_GT (programPane->getLeftPane().getHeight(), 0);
    EXPECT_NE (dynamic_cast<TuningPaneComponent*> (tabs.getTabContentComponent (1)), nullptr);

    tabs.setCurrentTabIndex (1);
    // isShowing() also requires the parents to be visible on the desktop, so this holds just with
    // a real, open window.
    EXPECT_TRUE (tabs.getTabContentComponent (1)->isShowing());
}

TEST_F (MainAppWindowTest, TheFirstRowShowsSelectedAndTheListHasTheKeyboardAlsoAfterADialog)
{
    // The selection is set before the window exists, so the list has to take it over when it is
    // built, without a change notice.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    auto& window = openWindow();
    auto& list = window.getMainComponent().getProgramPane().getLeftPane().getProgramList().getListBox();

    EXPECT_TRUE (list.isRowSelected (0)) << "drawn selected from the start";
    // The focus arrives with a later message, and the key press below goes to whatever has it, so
    // the test cannot go on earlier.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return list.hasKeyboardFocus (false); }));

    window.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_TRUE (test::runMessageLoopUntil ([] { return ui::SelectedProgramStatus::getInstance().getSelectedPrograms() == std::vector<int> { 1 }; }))
        << "the arrow keys move the selection";

    // A dialog in front of the window, as the communication window at start-up.
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& dialog) { dialog.exitModalState (0); });
    // The driver above closes this dialog; without one in place beforehand, nothing would answer
    // it.
    ui::AlertDialog::show (AlertDialogComponent::okType, "Receive", "Done.");
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return list.hasKeyboardFocus (false); })) << "the list has the keyboard again";
    // TearDown() does not reset the selection, so the test does.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
}

TEST_F (MainAppWindowTest, ShortcutsOfTheCommandManagerWorkAnywhereInTheWindow)
{
    auto& window = openWindow();
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);

    // A key press with nothing focused, then with a header button focused.
    peer->handleKeyPress (juce::KeyPress ('l', juce::ModifierKeys::commandModifier, 'l'));
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return commands.performed == std::vector<int> { 26 }; }));

    // A focused button sees key presses first; it must leave the shortcut unused for it to reach
    // the command manager's key handling.
    window.getMainComponent().getHeader().getWriteAllButton().grabKeyboardFocus();
    peer->handleKeyPress (juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 'q'));
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return commands.performed == std::vector<int> { 26, 16 }; }));
}

/** Four menus of one item each, which note the menu last opened. */
class FourMenus : public juce::MenuBarModel
{
public:
    // The first letters are the Alt keys tested below: f, e, t and o for menus 0 to 3.
    juce::StringArray getMenuBarNames() override { return { "File", "Edit", "tessarine", "Option" }; }

    juce::PopupMenu getMenuForIndex (int index, const juce::String&) override
    {
        // A menu's content is requested when it is opened, so the index noted here tells which one
        // the key reached.
        opened = index;
        juce::PopupMenu menu;
        menu.addItem (1, "Item");
        return menu;
    }

    void menuItemSelected (int, int) override {}

    int opened = -1;
};

TEST_F (MainAppWindowTest, F10AndAltWithAMenusLetterOpenTheMenus)
{
    FourMenus menus;
    // Built directly because openWindow() passes no menu model. The model is a local object, so
    // the window has to be closed before this test returns; the fixture's TearDown() would come
    // too late.
    window = std::make_unique<MainAppWindow> (x48061_ui::MainWindowConnections { commands.commandManager, &menus, &commands, &files });
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return window->isShowing(); }));
    auto* peer = window->getPeer();
    ASSERT_NE (peer, nullptr);

    const std::pair<juce::KeyPress, int> cases[] = {
        { juce::KeyPress (juce::KeyPress::F10Key), 0 },
        { juce::KeyPress ('f', juce::ModifierKeys::altModifier, 'f'), 0 },
        { juce::KeyPress ('e', juce::ModifierKeys::altModifier, 'e'), 1 },
        { juce::KeyPress ('t', juce::ModifierKeys::altModifier, 't'), 2 },
        { juce::KeyPress ('o', juce::ModifierKeys::altModifier, 'o'), 3 },
    };

    for (const auto& [key, menu] : cases)
    {
        SCOPED_TRACE (key.getTextDescription());
        // Two cases in a row expect menu 0, so without this reset the second would pass on the
        // first one's result.
        menus.opened = -1;
        window->getMainComponent().grabKeyboardFocus();
        peer->handleKeyPress (key);
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return menus.opened == menu; }));
        // The result is true just when a menu was open, which shows that the key put one on screen
        // and did not merely request its content.
        EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus());
        // Closing a menu finishes through messages, which must be handled before the next key is
        // sent.
        test::deliverPendingMessages();
    }

    // From an open menu, the arrow keys go on to the next menus.
    peer->handleKeyPress (juce::KeyPress (juce::KeyPress::F10Key));
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));

    // Starting at menu 0, right leads to 1 and left back to 0; another left wraps round to the
    // last menu, 3.
    for (const auto& [arrow, menu] : { std::pair { juce::KeyPress::rightKey, 1 }, std::pair { juce::KeyPress::leftKey, 0 },
                                       std::pair { juce::KeyPress::leftKey, 3 } })
    {
        // Moving to another menu opens another popup, so the modal component is looked up again on
        // every turn.
        auto* popup = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (popup, nullptr);
        popup->keyPressed (juce::KeyPress (arrow));
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return menus.opened == menu; })) << menu;
    }

    juce::PopupMenu::dismissAllActiveMenus();
    test::deliverPendingMessages();

    // Other keys with Alt open nothing.
    menus.opened = -1;
    peer->handleKeyPress (juce::KeyPress ('x', juce::ModifierKeys::altModifier, 'x'));
    // There is no menu to wait for, so the pending messages are delivered and the index must still
    // be -1.
    test::deliverPendingMessages();
    EXPECT_EQ (menus.opened, -1);
    closeWindow();
}

TEST_F (MainAppWindowTest, DroppedFilesReachTheFileOperationsFromBothTargets)
{
    auto& window = openWindow();
    auto& content = window.getMainComponent();
    auto& programPane = dynamic_cast<ProgramPaneComponent&> (*content.getTabs().getTabContentComponent (0));

    // The first library file is taken, whatever the case of its extension: notes.txt is passed
    // over, "Live Set.TSRNLIB" is opened and other.tsrnlib is ignored.
    const juce::StringArray dropped { "/drops/notes.txt", "/drops/Live Set.TSRNLIB", "/drops/other.tsrnlib" };

    for (auto* target : std::initializer_list<juce::FileDragAndDropTarget*> { &content, &programPane })
    {
        // The recorder is shared by both targets, so it is emptied for the second one to be
        // compared on its own.
        files.calls.clear();
        EXPECT_FALSE (target->isInterestedInFileDrag ({ "/drops/notes.txt" }));
        ASSERT_TRUE (target->isInterestedInFileDrag (dropped));
        target->filesDropped (dropped, 10, 10);
        // The order counts: the question about unsaved changes has to come before the library is
        // replaced.
        EXPECT_EQ (files.calls, (std::vector<juce::String> { "checkDiscard", "openLibrary /drops/Live Set.TSRNLIB" }));
    }

    ui::ModalDialogState::getInstance().setOpen (true);
    EXPECT_FALSE (content.isInterestedInFileDrag (dropped)) << "no drops while a dialog is open";
    // The flag is shared by the whole program, so leaving it set would make later tests refuse
    // drops. The check above is an EXPECT, which lets a failure still get here.
    ui::ModalDialogState::getInstance().setOpen (false);
}

TEST_F (MainAppWindowTest, TooltipWindowLivesWithTheMainWindowAndRestsWhileThePointerDoes)
{
    using Tooltips = x48061_ui::TooltipWindowManager;
    auto& window = openWindow();
    EXPECT_NE (Tooltips::getInstance().getTooltipWindow(), nullptr);

    // The wait is the resting time plus three seconds of margin.
    EXPECT_TRUE (test::runMessageLoopUntil ([] { return Tooltips::getInstance().getTooltipWindow() == nullptr; },
                                            Tooltips::restAfterMs + 3000)) << "rests while nothing moves";

    // The pointer moving over the window wakes it.
    window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, { 300.0f, 300.0f }, {},
                                        juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                        juce::Time::currentTimeMillis());
    // Checked without running the message loop: the tooltip window must be back by the time the
    // mouse event has been handled.
    EXPECT_NE (Tooltips::getInstance().getTooltipWindow(), nullptr);

    closeWindow();
    EXPECT_EQ (Tooltips::getInstance().getTooltipWindow(), nullptr);
}

TEST_F (MainAppWindowTest, LeftPaneFollowsTheListRowHeightPreference)
{
    auto& window = openWindow();
    auto& programPane = dynamic_cast<ProgramPaneComponent&> (*window.getMainComponent().getTabs().getTabContentComponent (0));

    PreferencesData::getInstance().setInt ("ProgramListHeight", 35);
    // Storing the value and announcing it are separate steps here; the open window takes up the
    // new row height while the message loop runs.
    application::PreferencesDataChangeBroadcaster::getInstance().trigger();
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return programPane.getLeftPane().getRowHeight() == 35; }));
}
} // namespace
