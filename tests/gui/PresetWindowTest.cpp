/*
 * Runs the preset window on the test display and follows its effects through the rest of the
 * application. Packs are written to a temporary folder and imported into the preset library, from
 * which the window's tree is rebuilt; clicks, keys and drags on the tree then change the current
 * program, the program list, the preferences or what the virtual synthesizer receives. Much of
 * this happens in later messages, so the tests run the message loop before they check. One fixture
 * prepares the packs and the row height before a window exists, and a second one adds the
 * synthesizer's ports.
 */
#include "GuiTestSupport.h"
#include "MainWindowFixture.h"
#include "RecordingCommandTarget.h"
#include "ScriptedFilePicker.h"
#include "VirtualSynthesizerPorts.h"
#include "WindowSystemEvents.h"

#include "FactoryPresetData.h"
#include "application/FileAccessProcessor.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/window/ApplicationCommandIds.h"
#include "application/gui/ApplicationMenuManager.h"
#include "support/SharedStateReset.h"
#include "support/TemporaryFolder.h"
#include "application/gui/FileDialogProcessor.h"
#include "ui/gui/preferences/PreferencesDataUpdater.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "file/io/FileResultCodes.h"
#include "file/presets/PresetFileManager.h"
#include "file/presets/PresetFileReader.h"
#include "file/presets/PresetFileWriter.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "ui/window/ModalDialogState.h"
#include "ui/drag/PresetDataDragItem.h"
#include "ui/gui/presets/PresetDataItem.h"
#include "ui/gui/presets/PresetInformationDialog.h"
#include "ui/gui/presets/PresetInformationEditComponent.h"
#include "ui/gui/presets/PresetListComponent.h"
#include "ui/gui/presets/PresetRootItem.h"
#include "ui/gui/presets/PresetWindowManager.h"
#include "data/actions/ApplicationUndoManager.h"
#include "ui/gui/window/ProgramPaneComponent.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace
{
using x48061_data::CurrentProgramData;
using x48061_ui::PresetWindowManager;
using x48061_preferences::PreferencesData;
namespace PreferencesKeys = x48061_preferences::PreferencesKeys;

// Has the form of the provider that the file manager takes. The block holds its own copy of the
// embedded bytes.
juce::MemoryBlock factoryPack()
{
    return { FactoryPresetData::FactoryPreset_tsrnpreset, (size_t) FactoryPresetData::FactoryPreset_tsrnpresetSize };
}

/** The preset window on the test display over preset packs installed in a
    temporary folder (the factory pack first, as at a first start), with the
    main window beside it for the header. */
class PresetWindowTest : public test::MainWindowFixture
{
protected:
    // The order matters: the row height is applied before a window lays out its rows, the provider
    // is set before the installation asks for the factory pack, and the library is loaded once
    // that pack is in place. Delivering the messages keeps late change notices out of the test
    // itself.
    void SetUp() override
    {
        PreferencesData::getInstance().setInt (PreferencesKeys::programListHeight, rowHeight);
        x48061_preferences::PreferencesDataUpdater().applyListSizes();

        x48061_file::PresetFileManager::setFactoryPresetProvider (&factoryPack);
        ASSERT_TRUE (x48061_file::PresetFileManager::getInstance().installFactoryPresetIfNoneInstalled());
        ASSERT_EQ (files().reloadPresetLibrary(), x48061_file::readNoError);
        ASSERT_TRUE (test::deliverPendingMessages());
    }

    void TearDown() override
    {
        // A drag's picture fades out on the desktop's animator; it must be gone
        // before the windowing system is, at the end of the run.
        juce::Desktop::getInstance().getAnimator().cancelAllAnimations (false);
        // The preset window goes before the main window.
        test::SharedStateReset::resetAll();
        test::MainWindowFixture::TearDown();
    }

    static x48061_application::FileAccessProcessor files() { return {}; }

    /** Writes a preset file; programs are named "<name> n" with n from 1. */
    juce::File writePack (const juce::String& dataID, const juce::String& name, int numOfProg)
    {
        // The program count goes into the information only; all programs are named whatever it
        // says, so a count such as 0 or 150 still has a full set behind it. Names use just the
        // first four characters: the pack "Second" holds "Seco 1", "Seco 2" and so on.
        x48061_data::PresetData pack;
        pack.setInformation ({ dataID, name, "", "", "", "", 1, numOfProg });

        for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
            pack.getProgram (i).setName (name.substring (0, 4) + " " + juce::String (i + 1));

        const auto file = packFolder.getFile (dataID + ".tsrnpreset");
        EXPECT_EQ (x48061_file::PresetFileWriter (&pack).write (file), x48061_file::writeNoError);
        return file;
    }

    // Packs are listed in the order they are installed, after the factory pack at index 0, so the
    // first one installed by a test has index 1. A failed assertion leaves only this helper, not
    // the calling test.
    void installPack (const juce::String& dataID, const juce::String& name, int numOfProg)
    {
        ASSERT_EQ (files().importPresetFile (writePack (dataID, name, numOfProg)), x48061_file::readNoError);
    }

    static void invokeCommand (int commandId)
    {
        // The command runs synchronously, so it has been carried out when the call returns.
        EXPECT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (commandId, false));
    }

    // Goes through the menu command, so it also serves to open the window again while it is open,
    // and then returns the same one. The reference is good only until the window is closed.
    static x48061_ui::PresetWindow& showPresetWindow()
    {
        invokeCommand (x48061_menu::CommandIds::openPresetWindow);
        auto* window = PresetWindowManager::getInstance().getWindow();
        EXPECT_NE (window, nullptr);
        EXPECT_TRUE (test::runMessageLoopUntil ([window] { return window->isShowing(); }));
        EXPECT_TRUE (test::deliverPendingMessages()) << "the tree has laid out its rows";
        return *window;
    }

    // Looks the window up on each call and so follows one that was closed and reopened. It needs
    // an open window.
    static juce::TreeView& tree() { return PresetWindowManager::getInstance().getWindow()->getPresetList().getTreeView(); }

    // Looked up anew each time because a rebuild of the tree replaces its items; a reference must
    // not be kept across an import or a change of the row height. A missing item throws, which
    // fails the test instead of dereferencing null.
    static juce::TreeViewItem& pack (int index)
    {
        auto* item = tree().getRootItem()->getSubItem (index);

        if (item == nullptr)
            throw std::out_of_range ("no pack " + std::to_string (index));

        return *item;
    }

    // The program items exist while their pack is closed, so they can be asked for their names and
    // heights. Clicking one needs the pack open.
    static juce::TreeViewItem& program (int packIndex, int programIndex)
    {
        auto* item = pack (packIndex).getSubItem (programIndex);

        if (item == nullptr)
            throw std::out_of_range ("no program " + std::to_string (programIndex));

        return *item;
    }

    /** The names of the packs in the tree, each with its number of program
        items and whether it is open, joined by "|". */
    static juce::String listedPacks()
    {
        juce::StringArray packs;

        for (int i = 0; i < tree().getRootItem()->getNumSubItems(); ++i)
            packs.add (pack (i).getUniqueName() + " " + juce::String (pack (i).getNumSubItems())
                       + (pack (i).isOpen() ? " open" : " closed"));

        return packs.joinIntoString ("|");
    }

    // The tree's positions are read after this, so the messages caused by scrolling are delivered
    // first.
    static void scrollTo (juce::TreeViewItem& item)
    {
        tree().scrollToKeepItemVisible (&item);
        EXPECT_TRUE (test::deliverPendingMessages());
    }

    /** A point in the middle of the item's row, on its text, scrolled into view. */
    static juce::Point<int> rowPoint (juce::TreeViewItem& item)
    {
        // Scrolling comes first because the position is relative to the visible part of the tree
        // and changes with it.
        scrollTo (item);
        const auto area = item.getItemPosition (true);
        return { area.getX() + 30, area.getY() + item.getItemHeight() / 2 };
    }

    /** Opens or closes a pack by clicking its open/close box. */
    static void clickOpenBox (juce::TreeViewItem& item)
    {
        // A click toggles, so calling this on an open pack closes it.
        scrollTo (item);
        const auto area = item.getItemPosition (true);
        test::click (tree(), { area.getX() + tree().getIndentSize() / 2, area.getY() + item.getItemHeight() / 2 });
        ASSERT_TRUE (test::deliverPendingMessages());
    }

    // Without modifiers the click replaces the selection; with Ctrl it adds the row to it.
    static void clickRow (juce::TreeViewItem& item, juce::ModifierKeys modifiers = {})
    {
        test::click (tree(), rowPoint (item), modifiers);
        ASSERT_TRUE (test::deliverPendingMessages());
    }

    // Goes into the preferences and into the expected sizes alike, for example 3 * 25 = 75 pixels
    // for a drag picture of three programs.
    static constexpr int rowHeight = 25;
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
    test::TemporaryFolder packFolder;
};

TEST_F (PresetWindowTest, ListsEachPackClosedWithOneItemPerProgram)
{
    showPresetWindow();
    auto& list = PresetWindowManager::getInstance().getWindow()->getPresetList();
    EXPECT_EQ (list.getBounds(), (juce::Rectangle<int> (0, 0, 250, 500)));
    EXPECT_EQ (tree().getName(), "Preset List");
    EXPECT_FALSE (tree().isRootItemVisible());
    EXPECT_TRUE (tree().isMultiSelectEnabled());
    EXPECT_EQ (tree().getBounds(), list.getLocalBounds());

    EXPECT_EQ (listedPacks(), "Factory Preset 80 closed");
    // The unique name counts packs and programs from 0, so the last of the 80 is 79.
    EXPECT_EQ (program (0, 79).getUniqueName(), "Preset:0-79");
    EXPECT_EQ (program (0, 0).getItemHeight(), rowHeight);

    // A NumOfProg outside 1 to 100 lists all 100 programs.
    for (const auto& [dataID, numOfProg] : { std::pair ("Zero", 0), std::pair ("Many", 150), std::pair ("One", 1) })
        installPack (dataID, juce::String ("Pack ") + dataID, numOfProg);

    // The factory pack and the three new ones make four. The tree follows an import in a later
    // message, so the count is waited for.
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return tree().getRootItem()->getNumSubItems() == 4; }));
    EXPECT_EQ (listedPacks(), "Factory Preset 80 closed|Zero 100 closed|Many 100 closed|One 1 closed");
}

TEST_F (PresetWindowTest, APackInstalledWhileOpenAppearsAndADamagedOneIsLeftOut)
{
    installPack ("Broken", "Broken Pack", 100);
    installPack ("Keys", "Keys", 20);
    auto& manager = x48061_file::PresetFileManager::getInstance();
    // The factory pack is 0, so file 1 is "Broken". Its installed copy is overwritten, and the
    // reload reports the error yet still loads the packs after it.
    manager.getPresetFile (1).replaceWithText ("not a preset pack");
    ASSERT_NE (files().reloadPresetLibrary(), x48061_file::readNoError);

    showPresetWindow();
    // From here the two indexes differ: pack 1 of the tree is "Keys", while file 1 of the manager
    // is still the damaged one.
    EXPECT_EQ (listedPacks(), "Factory Preset 80 closed|Keys 20 closed");

    // An open pack makes the coming rebuild visible, since rebuilding closes it.
    clickOpenBox (pack (0));
    ASSERT_TRUE (pack (0).isOpen());

    installPack ("Strings", "Strings", 100);

    // Rebuilt: the new pack is listed, everything closed again.
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return tree().getRootItem()->getNumSubItems() == 3; }));
    EXPECT_EQ (listedPacks(), "Factory Preset 80 closed|Keys 20 closed|Strings 100 closed");
    EXPECT_TRUE (manager.getPresetFile (1).existsAsFile()) << "the damaged file is left alone";
}

TEST_F (PresetWindowTest, TheRowHeightFollowsThePreference)
{
    showPresetWindow();
    clickOpenBox (pack (0));

    // Storing the preference and applying it are two steps; the second one passes the new height
    // on to the lists.
    PreferencesData::getInstance().setInt (PreferencesKeys::programListHeight, 40);
    x48061_preferences::PreferencesDataUpdater().applyListSizes();

    // The tree is laid out anew with the new height, and closed again.
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return pack (0).getItemPosition (false).getHeight() == 40; }));
    EXPECT_EQ (listedPacks(), "Factory Preset 80 closed");
}

/** The preset window with live transmission to the virtual synthesizer on
    the real port layer. */
class PresetWindowListeningTest : public PresetWindowTest
{
protected:
    // The virtual ports are a member and so exist before this runs, which lets openPorts() find
    // them. The communication manager is called for once the ports are open; its result is not
    // needed here.
    void SetUp() override
    {
        PresetWindowTest::SetUp();
        ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
        x48061_midi::MidiCommunicationManager::getInstance();
    }

    /** How many times the synthesizer has received the program into its edit buffer. */
    int editBufferDumpsOf (const x48061_data::ProgramData& program) const
    {
        // Builds the exact message expected on the synthesizer's channel and compares whole
        // messages. The log covers both directions, so entries the synthesizer sent are passed
        // over. A program with identical data would be counted too.
        const auto dump = x48061_midi::SysExGenerator (synthesizer->getChannel()).createCurrentProgramDataDump (program);
        int count = 0;

        for (const auto& entry : synthesizer->getLog().getEntries())
            count += (! entry.sent && entry.bytes == dump) ? 1 : 0;

        return count;
    }

    // Takes the same two indexes as program() does for the tree, but returns the data behind the
    // item.
    static const x48061_data::ProgramData& presetProgram (int packIndex, int programIndex)
    {
        return x48061_data::DataCenter::getInstance().getPresetLibrary().getPreset (packIndex).getProgram (programIndex);
    }

    // Needs the main window to be open. The header changes in a later message, so the lines are
    // polled, and false means they did not appear in time.
    bool headerShows (const juce::String& line1, const juce::String& line2)
    {
        const auto& display = window->getMainComponent().getHeader().getProgramDisplay();
        return test::runMessageLoopUntil ([&] { return display.getLine1() == line1 && display.getLine2() == line2; });
    }

    // Declared before the pointer below, which is initialised from it and does not own the
    // synthesizer.
    test::VirtualSynthesizerPorts ports;
    x48061_midi::VirtualSynthesizer* synthesizer = &ports.getSynthesizer();
};

TEST_F (PresetWindowListeningTest, SelectingAProgramMakesItCurrentAndSendsItOnce)
{
    installPack ("Pads", "Pads", 100);
    openWindow();
    // Gives the program list a selection, so that its being emptied can be seen.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 4, 6 });
    showPresetWindow();
    clickOpenBox (pack (1));

    clickRow (program (1, 2));

    auto& current = CurrentProgramData::getInstance();
    EXPECT_EQ (current.getMode(), CurrentProgramData::Mode::presetProgram);
    EXPECT_EQ (current.getPresetIndex(), 1);
    EXPECT_EQ (current.getProgramIndex(), 2);
    EXPECT_EQ (ui::SelectedProgramStatus::getInstance().getNumSelected(), 0) << "the program list's selection is emptied";
    // Program index 2 is the third one, hence "003" and "Pads 3".
    EXPECT_TRUE (headerShows ("   Preset 003", "     Pads 3"));

    const auto& chosen = presetProgram (1, 2);
    // The program reaches the synthesizer through the port layer some time after the click, so its
    // arrival is waited for.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return synthesizer->getCurrentProgram().getBlock() == chosen.getBlock(); }, 10000));

    // The same program again sends nothing more.
    clickRow (program (1, 2));
    // Counting straight away would also give 1 if a second dump were still on its way. Once the
    // synthesizer is idle and the messages are delivered, the number is final.
    ASSERT_TRUE (synthesizer->waitUntilIdle (5000));
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (editBufferDumpsOf (chosen), 1);

    // Another program, chosen with the keyboard, is sent in its turn.
    test::pressKey (tree(), juce::KeyPress (juce::KeyPress::downKey));
    // The down key moves the selection from index 2 to 3. The count for the first program must
    // stay at 1, since moving on does not send it again.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return editBufferDumpsOf (presetProgram (1, 3)) == 1; }, 10000));
    EXPECT_TRUE (headerShows ("   Preset 004", "     Pads 4"));
    EXPECT_EQ (editBufferDumpsOf (chosen), 1);
}

TEST_F (PresetWindowTest, DraggingSelectedProgramsDescribesThemByPackAndProgram)
{
    installPack ("Second", "Second", 100);
    showPresetWindow();
    clickOpenBox (pack (0));
    clickOpenBox (pack (1));

    // Programs 0, 5 and 99 of the second pack, program 2 of the first, and
    // the second pack itself, which a drag leaves out.
    const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    // The first click starts a new selection and the others add to it: four programs and one pack
    // make five items.
    clickRow (program (1, 0));
    clickRow (program (1, 5), ctrl);
    clickRow (program (1, 99), ctrl);
    clickRow (program (0, 2), ctrl);
    clickRow (pack (1), ctrl);
    ASSERT_EQ (tree().getNumSelectedItems(), 5);

    auto& list = PresetWindowManager::getInstance().getWindow()->getPresetList();
    // The drag starts on a row that is already selected, so pressing it leaves the other rows
    // selected.
    const auto start = rowPoint (program (1, 5));
    const auto button = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    // The pointer first arrives with no button down, then presses; the moves that follow carry it
    // 40 pixels across and 20 down, far enough to count as a drag.
    test::sendMouseEvent (tree(), start, {});
    test::sendMouseEvent (tree(), start, button);

    for (int step = 1; step <= 4; ++step)
        test::sendMouseEvent (tree(), start.translated (step * 10, step * 5), button);

    ASSERT_TRUE (list.isDragAndDropActive());
    const ui::PresetDataDragItem dragged (list.getCurrentDragDescription());
    EXPECT_TRUE (ui::PresetDataDragItem::isDescriptionOfThisKind (list.getCurrentDragDescription()));
    EXPECT_TRUE (dragged.isValid());
    // A code is the pack index times 1024 plus the program index: program 2 of pack 0 gives 2, and
    // program 5 of pack 1 gives 1024 + 5 = 1029. They come in tree order, not in the order of the
    // clicks, and the selected pack adds no code.
    EXPECT_EQ (dragged.getCodes(), (std::vector<std::uint16_t> { 2, 1024, 1029, 1123 }));

    test::sendMouseEvent (tree(), start.translated (40, 20), {});
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return ! list.isDragAndDropActive(); }));
    EXPECT_EQ (tree().getNumSelectedItems(), 5) << "a drag keeps the selection";
}

/** The picture that follows the mouse in a drag between windows: a window
    of its own, kept above the others, that is none of the application's. */
juce::Component* findDragPictureWindow()
{
    // Returns the first match, or null when no drag picture is on the desktop, so callers check it
    // before use.
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent (i); c->isAlwaysOnTop() && dynamic_cast<juce::TopLevelWindow*> (c) == nullptr)
            return c;

    return nullptr;
}

TEST_F (PresetWindowListeningTest, TheDragPictureShowsEverySelectedProgramAndLeavesTheTargetMarkInSight)
{
    installPack ("Second", "Second", 100);
    auto& mainWindow = openWindow();
    auto* programPane = dynamic_cast<ProgramPaneComponent*> (mainWindow.getMainComponent().getTabs().getTabContentComponent (0));
    ASSERT_NE (programPane, nullptr);
    auto& programList = programPane->getLeftPane().getProgramList();
    auto& listBox = programList.getListBox();

    // The window is moved before any point is computed, because the path of the drag depends on
    // where both windows are.
    showPresetWindow().setTopLeftPosition (0, 100);
    ASSERT_TRUE (test::deliverPendingMessages());
    clickOpenBox (pack (0));
    clickOpenBox (pack (1));
    const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    clickRow (program (0, 2));
    clickRow (program (1, 0), ctrl);
    clickRow (program (1, 5), ctrl);

    // From the second selected program to the eleventh row of the list, held there.
    const auto start = rowPoint (program (1, 0));
    // The tree receives every mouse event of the drag, since the button went down on it, so the
    // target row is converted to the tree's coordinates even though it lies outside the tree.
    const auto end = tree().getLocalPoint (&listBox, listBox.getRowPosition (10, true).getCentre());
    const auto button = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    test::sendMouseEvent (tree(), start, {});
    test::sendMouseEvent (tree(), start, button);

    // Multiplying before dividing makes the last step land exactly on the end point. For a
    // distance of 100, 100 * 8 / 8 is 100, while 100 / 8 * 8 would stop at 96 in integers.
    for (int step = 1; step <= 8; ++step)
        test::sendMouseEvent (tree(), start + (end - start) * step / 8, button);

    // The button is still down, so the list is a target under the pointer and has received nothing
    // yet.
    ASSERT_TRUE (listBox.isDragging());
    auto* picture = findDragPictureWindow();
    ASSERT_NE (picture, nullptr);
    EXPECT_EQ (picture->getHeight(), 3 * rowHeight) << "one line per selected program";

    // The picture hangs from the pointer, so the frame of the target row
    // shows above and to the left of it.
    const auto pointer = tree().localPointToGlobal (end);
    EXPECT_EQ (picture->getScreenPosition(), pointer);
    const auto mark = programList.getDragMarks().getMarkArea();
    ASSERT_EQ (mark, listBox.getRowPosition (10, true));
    const auto markOnScreen = programList.localAreaToGlobal (mark);
    // The strips along the top and the left edge of the row are tested one by one. The picture
    // starts at the pointer in the middle of the row, so it may cover the right and bottom edges.
    EXPECT_FALSE (picture->getScreenBounds().intersects (markOnScreen.withHeight (ProgramListDragMarks::thickness)));
    EXPECT_FALSE (picture->getScreenBounds().intersects (markOnScreen.withWidth (ProgramListDragMarks::thickness)));
    test::writeSnapshot (juce::Array<juce::Component*> { &mainWindow, PresetWindowManager::getInstance().getWindow(), picture },
                         "PresetDragOverTheProgramList");

    // Let go outside both windows: nothing is copied.
    test::sendMouseEvent (tree(), { -400, -400 }, button);
    test::sendMouseEvent (tree(), { -400, -400 }, {});
    // The modifiers are global in JUCE; clearing them keeps the button from seeming held in
    // whatever runs next.
    juce::ModifierKeys::currentModifiers = {};
    ASSERT_TRUE (test::deliverPendingMessages());
    // A drop on the list would have left an undo step, so having none shows that the library was
    // not changed.
    EXPECT_FALSE (application::ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (PresetWindowListeningTest, ProgramsOfTwoPacksDraggedOntoTheListArriveTogetherAsOneUndoStep)
{
    installPack ("Second", "Second", 100);
    auto& mainWindow = openWindow();
    auto* programPane = dynamic_cast<ProgramPaneComponent*> (mainWindow.getMainComponent().getTabs().getTabContentComponent (0));
    ASSERT_NE (programPane, nullptr);
    auto& listBox = programPane->getLeftPane().getProgramList().getListBox();
    auto& library = x48061_data::DataCenter::getInstance().getLibrary();
    // Taken before the drop, so that the state after undoing can be compared with it.
    const auto before = library.getProgram (10).getBlock();

    // The user puts the preset window beside the list, where the drop goes.
    showPresetWindow().setTopLeftPosition (0, 100);
    ASSERT_TRUE (test::deliverPendingMessages());
    clickOpenBox (pack (0));
    clickOpenBox (pack (1));
    const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    clickRow (program (0, 2));
    clickRow (program (1, 0), ctrl);
    clickRow (program (1, 5), ctrl);

    // From a selected row of the tree to the eleventh row of the list.
    const auto start = rowPoint (program (1, 0));
    const auto end = tree().getLocalPoint (&listBox, listBox.getRowPosition (10, true).getCentre());
    const auto button = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    test::sendMouseEvent (tree(), start, {});
    test::sendMouseEvent (tree(), start, button);

    for (int step = 1; step <= 8; ++step)
        test::sendMouseEvent (tree(), start + (end - start) * step / 8, button);

    // Releasing the button over the row is the drop; the copy is checked once the messages are
    // delivered.
    test::sendMouseEvent (tree(), end, {});
    juce::ModifierKeys::currentModifiers = {};
    ASSERT_TRUE (test::deliverPendingMessages());

    // The programs fill consecutive rows from the target on, in tree order. The drag began on the
    // second selected program, yet the first one lands in row 10.
    EXPECT_EQ (library.getProgram (10).getBlock(), presetProgram (0, 2).getBlock());
    EXPECT_EQ (library.getProgram (11).getBlock(), presetProgram (1, 0).getBlock());
    EXPECT_EQ (library.getProgram (12).getBlock(), presetProgram (1, 5).getBlock());
    EXPECT_EQ (ui::SelectedProgramStatus::getInstance().getSelectedPrograms(), (std::vector<int> { 10, 11, 12 }))
        << "the rows that received the programs are selected";

    auto& undoManager = application::ApplicationUndoManager::getInstance();
    EXPECT_EQ (undoManager.getUndoDescription(), "DragCopyPreset");
    undoManager.undo();
    EXPECT_EQ (library.getProgram (10).getBlock(), before) << "one undo step takes all three back";
    EXPECT_NE (library.getProgram (12).getBlock(), presetProgram (1, 5).getBlock());
}

TEST_F (PresetWindowTest, GeometryComesFromThePreferencesAndGoesBackToThem)
{
    struct Case
    {
        const char* name;
        // Written to the preferences before the window opens; keys left out stay unset.
        std::vector<std::pair<const char*, int>> saved;
        std::optional<juce::Rectangle<int>> expected;  // none: centred
        juce::Point<int> expectedSize;
    };

    // A negative coordinate counts as no position: the window is centred but keeps its saved size.
    // Each side is raised to at least 100, so 20 by 0 becomes 100 by 100, while the position is
    // kept.
    const Case cases[] = {
        { "nothing saved", {}, std::nullopt, { 250, 500 } },
        { "a negative position", { { "PresetWindowPositionX", -5 }, { "PresetWindowPositionY", 100 },
                                   { "PresetWindowWidth", 300 }, { "PresetWindowHeight", 400 } },
          std::nullopt, { 300, 400 } },
        { "a saved place", { { "PresetWindowPositionX", 40 }, { "PresetWindowPositionY", 50 },
                             { "PresetWindowWidth", 320 }, { "PresetWindowHeight", 440 } },
          juce::Rectangle<int> (40, 50, 320, 440), { 320, 440 } },
        { "a size below the smallest", { { "PresetWindowPositionX", 40 }, { "PresetWindowPositionY", 50 },
                                         { "PresetWindowWidth", 20 }, { "PresetWindowHeight", 0 } },
          juce::Rectangle<int> (40, 50, 100, 100), { 100, 100 } },
    };

    const auto screenCentre = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getCentre();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The instance goes before its file, so that the next getInstance() starts from nothing
        // saved. The row height is lost with it and has to be set again.
        PreferencesData::deleteInstance();
        preferences.getFile().deleteFile();
        PreferencesData::getInstance().setInt (PreferencesKeys::programListHeight, rowHeight);

        for (const auto& [key, value] : c.saved)
            PreferencesData::getInstance().setInt (key, value);

        auto& presetWindow = showPresetWindow();
        EXPECT_EQ (presetWindow.getName(), "Preset Data");
        EXPECT_EQ (presetWindow.getWidth(), c.expectedSize.x);
        EXPECT_EQ (presetWindow.getHeight(), c.expectedSize.y);

        // Halving an odd width or height can move the centre by a pixel, hence the tolerance in
        // the centred case.
        if (c.expected.has_value())
            EXPECT_EQ (presetWindow.getBounds(), *c.expected);
        else
            EXPECT_LE (presetWindow.getBounds().getCentre().getDistanceFrom (screenCentre), 1);

        // The default passed is the opposite of what is expected, here and in the checks after
        // closing, so a key that was never written fails.
        EXPECT_TRUE (PreferencesData::getInstance().getBool (PreferencesKeys::showPresetWindow, false));

        // Moved and resized by the user, then closed with its close button.
        presetWindow.setBounds (70, 80, 260, 380);
        // Takes the path of the window's close button. The window is still there right afterwards
        // because the closing is put off to a later message.
        presetWindow.getPeer()->handleUserClosingWindow();
        EXPECT_TRUE (PresetWindowManager::getInstance().isWindowOpen()) << "closed after the event, not inside it";
        // The geometry and the flag are read only after the window has gone, and the next case can
        // then open a new one.
        ASSERT_TRUE (test::runMessageLoopUntil ([] { return ! PresetWindowManager::getInstance().isWindowOpen(); }));

        const auto& stored = PreferencesData::getInstance();
        EXPECT_EQ (stored.getInt (PreferencesKeys::presetWindowPositionX, -1), 70);
        EXPECT_EQ (stored.getInt (PreferencesKeys::presetWindowPositionY, -1), 80);
        EXPECT_EQ (stored.getInt (PreferencesKeys::presetWindowWidth, -1), 260);
        EXPECT_EQ (stored.getInt (PreferencesKeys::presetWindowHeight, -1), 380);
        EXPECT_FALSE (stored.getBool (PreferencesKeys::showPresetWindow, true));
    }
}

TEST_F (PresetWindowTest, ASavedSizeBeyondTheScreenIsFittedToIt)
{
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;

    // One round has a usable position and the other counts as none, so both the placed and the
    // centred window are covered.
    for (const auto* position : { "40", "-1" })
    {
        SCOPED_TRACE (position);
        PreferencesData::deleteInstance();
        preferences.getFile().deleteFile();
        auto& saved = PreferencesData::getInstance();
        saved.setInt (PreferencesKeys::programListHeight, rowHeight);
        saved.setString (PreferencesKeys::presetWindowPositionX, position);
        saved.setString (PreferencesKeys::presetWindowPositionY, position);
        // This is the largest 32-bit int: adding the position 40 to it no longer fits, so the size
        // has to be cut to the screen before it is used in such a sum.
        saved.setString (PreferencesKeys::presetWindowWidth, "2147483647");
        saved.setString (PreferencesKeys::presetWindowHeight, "1000000000");

        auto& presetWindow = showPresetWindow();
        EXPECT_EQ (presetWindow.getWidth(), screen.getWidth());
        EXPECT_EQ (presetWindow.getHeight(), screen.getHeight());
        PresetWindowManager::getInstance().closeWindow();
        // The loop's next round replaces the preferences, so the window has to be gone first.
        ASSERT_TRUE (test::runMessageLoopUntil ([] { return ! PresetWindowManager::getInstance().isWindowOpen(); }));
    }
}

TEST_F (PresetWindowTest, TitleIsInTheInterfaceLanguage)
{
    // Set before the window is made, since its title is in the language in force at that moment.
    const test::ScopedInterfaceLanguage japanese ("ja_JP.UTF-8");
    EXPECT_EQ (showPresetWindow().getName(), juce::String::fromUTF8 ("プリセット・データ"));
}

TEST_F (PresetWindowTest, OpeningItAgainOnlyBringsItToTheFront)
{
    auto& presetWindow = showPresetWindow();
    // An open pack serves as a mark: a tree built anew would show it closed.
    clickOpenBox (pack (0));
    openWindow();
    test::handleWindowSystemEvents();

    auto& desktop = juce::Desktop::getInstance();
    // The desktop lists its components from back to front, so the last one is in front.
    ASSERT_EQ (desktop.getComponent (desktop.getNumComponents() - 1), window.get()) << "the main window is in front";

    EXPECT_EQ (&showPresetWindow(), &presetWindow);
    EXPECT_EQ (desktop.getComponent (desktop.getNumComponents() - 1), &presetWindow);
    EXPECT_TRUE (pack (0).isOpen()) << "the same tree as before";

    // Opened again right after its close button, before the close happened.
    presetWindow.getPeer()->handleUserClosingWindow();
    // The close asked for above is still pending. Opening again has to call it off, and delivering
    // the messages afterwards would let a close that was still pending take effect.
    EXPECT_EQ (&showPresetWindow(), &presetWindow);
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_TRUE (PresetWindowManager::getInstance().isWindowOpen());

    // Ending the run with the window open keeps it open for the next start.
    PresetWindowManager::getInstance().deleteWindowKeepingItsState();
    // Unlike the close button, this leaves the stored flag at true, which is what reopens the
    // window at the next start.
    EXPECT_FALSE (PresetWindowManager::getInstance().isWindowOpen());
    EXPECT_TRUE (PreferencesData::getInstance().getBool (PreferencesKeys::showPresetWindow, false));
}

TEST_F (PresetWindowTest, TheApplicationsShortcutsWorkWhileItHasTheFocus)
{
    test::RecordingCommandTarget commands;
    // The window gets the recording target's key mappings before it opens, so the shortcut ends up
    // in the list of performed commands instead of acting on the application.
    PresetWindowManager::getInstance().setCommandKeys (commands.commandManager.getKeyMappings());
    showPresetWindow();
    tree().grabKeyboardFocus();

    EXPECT_TRUE (test::pressKey (tree(), juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0)));
    // The command is performed in a later message, after the key press has been accepted.
    EXPECT_TRUE (test::runMessageLoopUntil ([&commands] { return ! commands.performed.empty(); }));
    EXPECT_EQ (commands.performed, std::vector<juce::CommandID> { 16 });

    // The tree keeps its own keys: a plain arrow moves through it.
    EXPECT_TRUE (test::pressKey (tree(), juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (test::deliverPendingMessages());
    // Still the one command from before: the arrow was used by the tree and did not reach the
    // command manager.
    EXPECT_EQ (commands.performed.size(), 1u);

    // The window goes first and then the mappings are taken back, because they belong to a local
    // object that is destroyed when the test ends.
    PresetWindowManager::getInstance().deleteWindowKeepingItsState();
    PresetWindowManager::getInstance().setCommandKeys (nullptr);
}

TEST_F (PresetWindowTest, APackMadeWithTheInformationDialogIsImportedIntoTheTree)
{
    showPresetWindow();
    auto& library = x48061_data::DataCenter::getInstance().getLibrary();

    // Numbered names let a program in the finished pack be traced to its place in the library:
    // index 11 is "Lib 12".
    for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
        library.getProgram (i).setName ("Lib " + juce::String (i + 1));

    // Set up before the flow starts, because making the file blocks inside the dialog until this
    // action has clicked OK.
    test::ModalDialogDriver driver ([] (juce::ResizableWindow& dialog)
    {
        auto& form = test::contentOf<ui::PresetInformationEditComponent> (dialog);

        for (const auto& [field, text] : { std::pair (ui::PresetInformationEditComponent::dataIdField, "my.pack"),
                                           std::pair (ui::PresetInformationEditComponent::nameField, "My Pack"),
                                           std::pair (ui::PresetInformationEditComponent::authorField, "Me"),
                                           std::pair (ui::PresetInformationEditComponent::dateField, "2026/12/14"),
                                           std::pair (ui::PresetInformationEditComponent::copyrightField, "(c) Me") })
        {
            // Each field is given the focus directly, so the typing does not depend on the order
            // in which Tab visits the fields.
            form.getTextEditor (field).grabKeyboardFocus();

            for (const auto character : juce::String (text))
                test::pressKey (dialog, juce::KeyPress ((int) character, {}, character));
        }

        form.getProgramCountSlider().setValue (12);
        form.getVersionSlider().setValue (7);
        test::click (form.getOkButton(), form.getOkButton().getLocalBounds().getCentre());
    });

    // Make Preset File and Import Preset File as the menu runs them: the file
    // dialog (here the chooser seam), then the information dialog above.
    test::TemporaryFolder made;
    test::ScriptedFilePicker picker;
    x48061_application::FileDialogProcessor flows (picker, [] {}, [] { return ui::PresetInformationDialog::ask(); });
    // The answer has no extension, while the file is looked for as "made.tsrnpreset" below: the
    // flow adds it.
    picker.willAnswer (made.getFile ("made"));
    ASSERT_TRUE (flows.makePresetFile());
    // Shows that the flow really reached the dialog and did not finish without it.
    ASSERT_TRUE (driver.hasActed());

    const auto file = made.getFile ("made.tsrnpreset");
    x48061_data::PresetData readBack;
    // Reads the file apart from the application's import, so a mistake in writing is not mistaken
    // for one in importing.
    ASSERT_EQ (x48061_file::PresetFileReader (&readBack).read (file), x48061_file::readNoError);
    EXPECT_EQ (readBack.getInformation(), (x48061_data::PresetInformation { "my.pack", "My Pack", "Me", "(c) Me", "2026/12/14", "", 7, 12 }));
    // Index 11 is the last of the 12 programs the pack declares. Trailing blanks in the stored
    // name are cut before comparing.
    EXPECT_EQ (readBack.getProgram (11).getName().trimEnd(), "Lib 12");

    picker.willAnswer (file);
    ASSERT_TRUE (flows.importPreset());
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return tree().getRootItem()->getNumSubItems() == 2; }));
    // The pack is listed under its data ID, not under the name "My Pack", and with the 12 programs
    // entered in the dialog.
    EXPECT_EQ (listedPacks(), "Factory Preset 80 closed|my.pack 12 closed");
}
} // namespace
