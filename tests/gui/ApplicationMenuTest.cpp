/*
 * Checks the application's menus, shortcuts and commands by asking the menu manager directly and
 * comparing the answers with literal tables. The fixture turns the manager's state into plain
 * values, menu lines and sets of disabled command ids, while tests of real keys wrap the manager
 * in a MenuHostWindow. The manager, the undo history, the selection and the modal flag are
 * singletons, so what a test does to one of them is seen by the others at once. Tests with dialogs
 * install a driver or set the modal flag before they run a command.
 */
#include "GuiTestSupport.h"
#include "ScriptedFilePicker.h"

#include "application/DebugModeModel.h"
#include "application/PreferencesTestFolder.h"
#include "ui/window/ApplicationCommandIds.h"
#include "application/gui/ApplicationMenuManager.h"
#include "application/gui/FileDialogProcessor.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/status/SelectedProgramStatus.h"
#include "support/MessageLoop.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/AboutComponent.h"
#include "ui/gui/window/DefaultLookAndFeel.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using x48061_menu::ApplicationMenuManager;
namespace CommandIds = x48061_menu::CommandIds;

/** A value that only undoable actions change. */
class CounterAction : public juce::UndoableAction
{
public:
    // The action keeps a reference, and the undo manager keeps the action, so the counter has to
    // outlive each undo or redo that can still reach it.
    explicit CounterAction (int& counterToChange) : counter (counterToChange) {}
    // Runs for the first perform and again for a redo. JUCE records the action for undo because it
    // returns true.
    bool perform() override { ++counter; return true; }
    bool undo() override { --counter; return true; }

private:
    int& counter;
};

/** A window as the main window will be: the manager's menu bar, and the
    command manager's key mappings listening to its keys. */
class MenuHostWindow : public juce::DocumentWindow
{
public:
    explicit MenuHostWindow (ApplicationMenuManager& manager)
        : juce::DocumentWindow ("Menu host", juce::Colours::white, 0)
    {
        // Set before the menu bar is made, so that the bar is laid out with the application's look
        // from the start.
        setLookAndFeel (&lookAndFeel);
        setUsingNativeTitleBar (true);
        setMenuBar (&manager);

        // JUCE offers a key that a component leaves unhandled to its parents, which is how a key
        // pressed on the content gets to the listener on the window.
        content.setWantsKeyboardFocus (true);
        content.setSize (840, 120);
        // The content is a member, so the window must not delete it; true makes the window take
        // its size from the content.
        setContentNonOwned (&content, true);
        addKeyListener (manager.getCommandManager().getKeyMappings());

        setTopLeftPosition (40, 40);
        setVisible (true);
        // Comes after setVisible, because a component that is not showing cannot take the keyboard
        // focus.
        content.grabKeyboardFocus();
    }

    ~MenuHostWindow() override
    {
        // The base class outlives the members of this class, so the content and the look have to
        // be detached here, before they are destroyed. The menu bar goes first because it still
        // draws with the look.
        setMenuBar (nullptr);
        clearContentComponent();
        setLookAndFeel (nullptr);
    }

    // Returns whether something used the key, which lets a test tell a working shortcut from a
    // disabled one.
    bool press (int key, bool shift = false)
    {
        // The command modifier is Ctrl on Linux, matching the "Ctrl+" texts in the expected menus.
        // The text character is left at 0, so the key code and the modifiers alone decide which
        // command matches.
        auto modifiers = juce::ModifierKeys::commandModifier | (shift ? juce::ModifierKeys::shiftModifier : 0);
        return test::pressKey (content, juce::KeyPress (key, juce::ModifierKeys (modifiers), 0));
    }

    // Valid while a menu bar is set, that is from the constructor to the start of the destructor;
    // the result of the cast is not checked.
    juce::MenuBarComponent& getMenuBar() { return *dynamic_cast<juce::MenuBarComponent*> (getMenuBarComponent()); }

    x48061_ui::DefaultLookAndFeel lookAndFeel;
    juce::Component content;
};

class ApplicationMenuTest : public ::testing::Test
{
protected:
    static application::ApplicationUndoManager& undoManager() { return application::ApplicationUndoManager::getInstance(); }
    static ApplicationMenuManager& manager() { return ApplicationMenuManager::getInstance(); }

    // Looks the command up as the menus and keys do: the manager finds a target and fills in the
    // current flags. A command without a target counts as disabled.
    static bool isEnabled (int commandId)
    {
        juce::ApplicationCommandInfo info (commandId);
        auto* target = manager().getCommandManager().getTargetForCommand (commandId, info);
        return target != nullptr && (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
    }

    static std::set<int> disabledCommands()
    {
        std::set<int> disabled;

        // Both ends are included, so the ids have to run from first to last without gaps.
        for (int id = CommandIds::first; id <= CommandIds::last; ++id)
            if (! isEnabled (id))
                disabled.insert (id);

        return disabled;
    }

    /** A menu as its lines read: the name, a tab and the shortcut; "---" for a
        separator; "(off)" after a disabled item. */
    static std::vector<juce::String> describeMenu (int index)
    {
        std::vector<juce::String> lines;
        // The menu is fetched anew at each call, so the lines show the state of that moment. It
        // must stay alive while the iterator walks over it.
        const auto menu = manager().getMenuForIndex (index, {});

        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
        {
            const auto& item = items.getItem();

            // A disabled item "Undo" with the shortcut "Ctrl+Z" becomes "Undo\tCtrl+Z (off)";
            // without a shortcut the tab is left out as well.
            if (item.isSeparator)
                lines.push_back ("---");
            else
                lines.push_back (item.text + (item.shortcutKeyDescription.isEmpty() ? "" : "\t" + item.shortcutKeyDescription)
                                 + (item.isEnabled ? "" : " (off)"));
        }

        return lines;
    }

    int performTransaction (int& counter)
    {
        // A transaction for each count makes one undo take back one step. Without it, two calls
        // would merge and a single Ctrl+Z would undo both.
        undoManager().beginNewTransaction ("Count");
        // The undo manager takes over the new action and performs it at once, so the counter has
        // already gone up on return.
        undoManager().perform (new CounterAction (counter));
        return counter;
    }

    // Declared before the language, so the folder is in place first and is removed last.
    test::PreferencesTestFolder preferences;
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
};

TEST_F (ApplicationMenuTest, EnglishMenusItemByItem)
{
    EXPECT_EQ (manager().getMenuBarNames(), juce::StringArray ({ "File", "Edit", "tessarine", "Option" }));

    // One row for each menu in the order of the bar's names, compared whole, so that a missing,
    // added or moved item fails. Undo and Redo are off because nothing has been done yet.
    const std::vector<std::vector<juce::String>> expected {
        { "New\tCtrl+N", "Open...\tCtrl+O", "Save\tCtrl+S", "Save As...\tCtrl+Shift+S", "---",
          "Load Single Program...", "Save Single Program...", "---", "Load Single Scale...", "Save Single Scale...", "---",
          "Import Scala...", "Export Scala...", "---", "Import Preset File", "---", "Quit\tCtrl+Q" },
        { "Undo\tCtrl+Z (off)", "Redo\tCtrl+Shift+Z (off)", "---", "Cut\tCtrl+X", "Copy\tCtrl+C", "Paste\tCtrl+V", "Clear" },
        { "Receive all\tCtrl+L", "Write all\tCtrl+T", "---", "Receive single program", "Write single program", "---",
          "Check Connection..." },
        { "Open preset Window...\tCtrl+P", "---", "Preferences...\tCtrl+,", "---", "About...", "---",
          "Uninstall all presets and quit" },
    };

    for (int index = 0; index < 4; ++index)
        EXPECT_EQ (describeMenu (index), expected[(size_t) index]) << "menu " << index;
}

TEST_F (ApplicationMenuTest, JapaneseMenusItemByItem)
{
    // Replaces the fixture's English until the end of the test.
    const test::ScopedInterfaceLanguage japanese { "ja_JP.UTF-8" };
    // A juce::String made straight from a char pointer expects ASCII, so the Japanese texts have
    // to be read as UTF-8.
    const auto u = [] (const char* text) { return juce::String::fromUTF8 (text); };

    EXPECT_EQ (manager().getMenuBarNames(), (juce::StringArray { u ("ファイル"), u ("編集"), juce::String ("tessarine"), u ("オプション") }));

    // The separators, shortcuts and "(off)" marks stand where they do in the English table; what
    // changes is the item names.
    const std::vector<std::vector<juce::String>> expected {
        { u ("新規作成\tCtrl+N"), u ("開く...\tCtrl+O"), u ("保存\tCtrl+S"), u ("名前を付けて保存...\tCtrl+Shift+S"), "---",
          u ("プログラム・データを読み込み..."), u ("プログラム・データを保存..."), "---",
          u ("スケール・データを読み込み..."), u ("スケール・データを保存..."), "---",
          u ("スカラーをインポート..."), u ("スカラーをエクスポート..."), "---", u ("プリセット・ファイルをインポート"), "---",
          u ("終了\tCtrl+Q") },
        { u ("元に戻す\tCtrl+Z (off)"), u ("やり直す\tCtrl+Shift+Z (off)"), "---", u ("カット\tCtrl+X"), u ("コピー\tCtrl+C"),
          u ("ペースト\tCtrl+V"), u ("クリア") },
        { u ("すべて受信\tCtrl+L"), u ("すべて書き込み\tCtrl+T"), "---", u ("プログラムを受信"), u ("プログラムを書き込み"), "---",
          u ("接続チェック...") },
        { u ("プリセット・ウィンドウを開く...\tCtrl+P"), "---", u ("環境設定...\tCtrl+,"), "---", u ("バージョン情報..."), "---",
          u ("プリセットを初期化して終了") },
    };

    for (int index = 0; index < 4; ++index)
        EXPECT_EQ (describeMenu (index), expected[(size_t) index]) << "menu " << index;
}

TEST_F (ApplicationMenuTest, MarkerFilesAddTheDeveloperAndDebugItems)
{
    // Both markers have to exist before the menus are fetched below; if one cannot be created, the
    // rest would prove nothing.
    ASSERT_TRUE (preferences.getFolder().getChildFile ("DeveloperMode_48061.txt").create());
    ASSERT_TRUE (preferences.getFolder().getChildFile ("DebugMode.txt").create());

    const auto file = describeMenu (0);
    // Without the markers the menu ends in "Import Preset File", a separator and "Quit". Two items
    // and one more separator come in between, which makes six lines to compare.
    const std::vector<juce::String> fileEnd (file.end() - 6, file.end());
    EXPECT_EQ (fileEnd, (std::vector<juce::String> { "Import Preset File", "---", "Import Tone Drafter File",
                                                     "Make Preset File...", "---", "Quit\tCtrl+Q" }));

    const auto option = describeMenu (3);
    // The plain menu ends with the uninstall item, so the last three lines are that item, a new
    // separator and the debug item.
    const std::vector<juce::String> optionEnd (option.end() - 3, option.end());
    EXPECT_EQ (optionEnd, (std::vector<juce::String> { "Uninstall all presets and quit", "---", "Open Debug Window" }));
}

TEST_F (ApplicationMenuTest, EnablingFollowsTheSelection)
{
    struct Case
    {
        std::vector<int> selection;
        std::set<int> disabled;
    };

    const std::set<int> history { CommandIds::undo, CommandIds::redo };
    // The numbers are command ids. Going from no selection to two programs switches on 23, 28 and
    // 29, while 18 to 22, 24 and 25 stay off in both cases and are on with a single program.
    const Case cases[] = {
        { {}, { 5, 6, 18, 19, 20, 21, 22, 23, 24, 25, 28, 29 } },
        { { 4 }, history },
        { { 4, 9 }, { 5, 6, 18, 19, 20, 21, 22, 24, 25 } },
    };

    for (const auto& c : cases)
    {
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms (c.selection);
        EXPECT_EQ (disabledCommands(), c.disabled) << c.selection.size() << " selected";
    }
}

TEST_F (ApplicationMenuTest, UndoAndRedoThroughTheirKeys)
{
    MenuHostWindow window (manager());
    int counter = 0;

    EXPECT_FALSE (window.press ('z')) << "nothing to undo: the key does nothing";
    EXPECT_EQ (performTransaction (counter), 1);
    // The counter is now 2, with two transactions behind it. The keys below walk it down to 0 and,
    // with Shift, back up to 2, checking that a further undo finds nothing.
    performTransaction (counter);
    EXPECT_TRUE (isEnabled (CommandIds::undo));

    EXPECT_TRUE (window.press ('z'));
    EXPECT_EQ (counter, 1);
    EXPECT_TRUE (window.press ('z'));
    EXPECT_EQ (counter, 0);
    EXPECT_FALSE (window.press ('z'));
    EXPECT_EQ (counter, 0);

    EXPECT_TRUE (window.press ('z', true));
    EXPECT_EQ (counter, 1);
    EXPECT_TRUE (window.press ('Z', true)) << "the letter's case does not matter";
    EXPECT_EQ (counter, 2);
    EXPECT_FALSE (isEnabled (CommandIds::redo));
}

TEST_F (ApplicationMenuTest, EveryCommandIsDisabledWhileTheAboutBoxIsOpen)
{
    MenuHostWindow window (manager());
    int counter = 0;
    // Gives Undo something to do, so that finding it disabled later is due to the dialog and not
    // to an empty history.
    performTransaction (counter);

    // Saving the untitled library asks for a file.
    test::ScriptedFilePicker picker;
    picker.willAnswer (std::nullopt);
    x48061_application::FileDialogProcessor fileDialogs (picker, [] {});
    x48061_menu::ApplicationCommandFlows flows;
    // The flows carry a plain pointer, so the file dialogs have to live as long as commands are
    // run through them.
    flows.fileDialogs = &fileDialogs;
    manager().getCommands().setFlows (flows);
    // Counts the questions put to the picker, which stand for the saves started.
    const auto saves = [&picker] { return picker.asked.size(); };

    std::set<int> disabledWhileOpen;
    // Has to be in place before the command below opens the dialog, because that call does not
    // return until the dialog is closed.
    const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& about)
    {
        disabledWhileOpen = disabledCommands();

        // Keys meant for the main window reach the dialog instead.
        window.press ('z');
        window.press ('s');
        // Goes past the key mappings, so it checks that the command itself is refused and not
        // merely its shortcut.
        manager().getCommandManager().invokeDirectly (CommandIds::undo, false);
        test::pressKey (*about.getContentComponent(), juce::KeyPress (juce::KeyPress::escapeKey));
    });

    // Shows first that Ctrl+S works and counts as one question; without this, an unchanged count
    // after the dialog would mean nothing.
    EXPECT_TRUE (window.press ('s'));
    EXPECT_EQ (saves(), 1u) << "Ctrl+S saves";

    manager().getCommandManager().invokeDirectly (CommandIds::about, false);

    ASSERT_TRUE (driver.hasActed());
    // The ids start at 1, so as many disabled commands as the last id means that none was left
    // enabled.
    EXPECT_EQ ((int) disabledWhileOpen.size(), CommandIds::last);
    EXPECT_EQ (counter, 1) << "nothing was undone";
    EXPECT_EQ (saves(), 1u) << "nothing was saved";
    EXPECT_TRUE (isEnabled (CommandIds::undo));
}

TEST_F (ApplicationMenuTest, CommandsArrivingDuringADialogAreSwallowed)
{
    int counter = 0;
    performTransaction (counter);
    bool quitCalled = false;
    test::ScriptedFilePicker picker;
    // Quitting is replaced by a flag, so the test can see it without ending.
    x48061_application::FileDialogProcessor fileDialogs (picker, [&] { quitCalled = true; });
    x48061_menu::ApplicationCommandFlows flows;
    flows.fileDialogs = &fileDialogs;
    manager().getCommands().setFlows (flows);

    // Sets the flag without a real dialog, so perform can be called straight away while the
    // application believes that one is open.
    ui::ModalDialogState::getInstance().setOpen (true);
    auto& commands = manager().getCommands();

    // True here means handled, not done: JUCE stops looking for another target, and the unchanged
    // counter and flag show that nothing ran.
    EXPECT_TRUE (commands.perform (juce::ApplicationCommandTarget::InvocationInfo (CommandIds::undo)));
    EXPECT_TRUE (commands.perform (juce::ApplicationCommandTarget::InvocationInfo (CommandIds::quit)));
    EXPECT_EQ (counter, 1);
    EXPECT_FALSE (quitCalled);

    // Ids that this target does not perform get false even while a dialog is open, so they are not
    // swallowed.
    EXPECT_FALSE (commands.perform (juce::ApplicationCommandTarget::InvocationInfo (CommandIds::renameProgram)));
    EXPECT_FALSE (commands.perform (juce::ApplicationCommandTarget::InvocationInfo (CommandIds::last + 1)));

    ui::ModalDialogState::getInstance().setOpen (false);
    EXPECT_TRUE (commands.perform (juce::ApplicationCommandTarget::InvocationInfo (CommandIds::quit)));
    EXPECT_TRUE (quitCalled);
}

TEST_F (ApplicationMenuTest, StatusChangesReachTheMenuBar)
{
    struct Listener : juce::ApplicationCommandManagerListener
    {
        void applicationCommandInvoked (const juce::ApplicationCommandTarget::InvocationInfo&) override {}
        void applicationCommandListChanged() override { ++changes; }
        int changes = 0;
    } listener;

    // The manager outlives this local listener, so it is removed again at the end. The loop uses
    // EXPECT rather than ASSERT, so a failure does not skip the removal.
    manager().getCommandManager().addListener (&listener);
    int counter = 0;

    const std::pair<const char*, std::function<void()>> changes[] = {
        { "selection", [] { ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 1, 2 }); } },
        { "modal dialog", [] { ui::ModalDialogState::getInstance().setOpen (true); } },
        { "undo history", [&] { performTransaction (counter); } },
    };

    for (const auto& [what, change] : changes)
    {
        // JUCE announces a changed command list asynchronously, so the message loop has to run
        // before the count can rise. Several changes may arrive as one, hence "more than before"
        // and no exact number.
        const auto before = listener.changes;
        change();
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return listener.changes > before; })) << what;
    }

    manager().getCommandManager().removeListener (&listener);
}

TEST_F (ApplicationMenuTest, DebugWindowOpensOnce)
{
    manager().getCommandManager().invokeDirectly (CommandIds::openDebugWindow, false);
    auto* window = manager().getCommands().getDebugWindow();

    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "Debug Window");
    EXPECT_TRUE (window->isVisible());
    EXPECT_FALSE (window->isUsingNativeTitleBar());
    EXPECT_TRUE (window->isResizable());
    EXPECT_EQ (window->getContentComponent()->getWidth(), x48061_debug::DebugWindow::contentWidth);
    EXPECT_EQ (window->getContentComponent()->getHeight(), x48061_debug::DebugWindow::contentHeight);
    EXPECT_EQ (window->getBackgroundColour(), juce::Colour (juce::Colours::white));

    // Closing hides the window and does not delete it: the pointer stays valid, and opening again
    // must give the same window.
    window->closeButtonPressed();
    EXPECT_FALSE (window->isVisible());
    manager().getCommandManager().invokeDirectly (CommandIds::openDebugWindow, false);
    EXPECT_EQ (manager().getCommands().getDebugWindow(), window);
    EXPECT_TRUE (window->isVisible());
}

// Runs the fixture's setup once for each locale name given as the parameter.
class MenuPictureTest : public ApplicationMenuTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P (MenuPictureTest, EachMenuOpensFromTheBar)
{
    const test::ScopedInterfaceLanguage interfaceLanguage { GetParam() };
    // "en_US.UTF-8" gives "en", which keeps the picture files of the two languages apart.
    const auto suffix = juce::String (GetParam()).substring (0, 2);
    ASSERT_TRUE (preferences.getFolder().getChildFile ("DeveloperMode_48061.txt").create());
    ASSERT_TRUE (preferences.getFolder().getChildFile ("DebugMode.txt").create());

    MenuHostWindow window (manager());
    auto& menuBar = window.getMenuBar();
    EXPECT_EQ (menuBar.getHeight(), 20);

    // Finds the open popup by the name that JUCE gives its menu windows, starting from the last
    // component on the desktop.
    const auto findOpenMenu = []() -> juce::Component*
    {
        for (int i = juce::Desktop::getInstance().getNumComponents(); --i >= 0;)
            if (auto* c = juce::Desktop::getInstance().getComponent (i); c->getName() == "menu" && c->isShowing())
                return c;

        return nullptr;
    };

    for (int index = 0; index < 4; ++index)
    {
        menuBar.showMenu (index);
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return findOpenMenu() != nullptr; })) << index;

        auto* menu = findOpenMenu();
        ASSERT_NE (menu, nullptr);
        // Separators count on both sides: describeMenu gives them a line, and the popup gives them
        // a component.
        EXPECT_EQ ((int) describeMenu (index).size(), menu->getNumChildComponents()) << "one line per item";
        test::writeSnapshot (juce::Array<juce::Component*> { &window, menu }, "menu-" + juce::String (index) + "-" + suffix);

        // Waits until the popup is gone; otherwise the next round would find the old menu and take
        // it for the new one.
        juce::PopupMenu::dismissAllActiveMenus();
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return findOpenMenu() == nullptr; }));
    }
}

INSTANTIATE_TEST_SUITE_P (Languages, MenuPictureTest, ::testing::Values ("en_US.UTF-8", "ja_JP.UTF-8"));
} // namespace
