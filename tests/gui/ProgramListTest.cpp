#include "GuiTestSupport.h"
#include "MainWindowFixture.h"
#include "VirtualSynthesizerPorts.h"

#include "application/PreferencesData.h"
#include "application/PreferencesKeys.h"
#include "application/gui/ApplicationCommandIds.h"
#include "application/gui/ApplicationMenuManager.h"
#include "data/status/ActivePageStatus.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/library/PresetData.h"
#include "data/clipboard/ProgramClipboardText.h"
#include "data/status/SelectedProgramStatus.h"
#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/HeadlessCommunicationPresenter.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/drag/PresetDataDragItem.h"
#include "ui/gui/window/MainComponent.h"
#include "ui/gui/programlist/ProgramListComponent.h"

#include "ui/gui/programlist/ProgramListColours.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using application::ApplicationUndoManager;
using juce::ModifierKeys;
using x48061_ui::ProgramListView;
namespace CommandIds = x48061_menu::CommandIds;

constexpr int rowHeight = 25;
constexpr int headerHeight = 28;

x48061_data::LibraryData& library()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

juce::String nameOf (int slot)
{
    return library().getProgram (slot).getName().trimEnd();
}

std::vector<int> selection()
{
    return ui::SelectedProgramStatus::getInstance().getSelectedPrograms();
}

template <typename Wanted>
Wanted* findChild (juce::Component& parent)
{
    if (auto* found = dynamic_cast<Wanted*> (&parent))
        return found;

    for (auto* child : parent.getChildren())
        if (auto* found = findChild<Wanted> (*child))
            return found;

    return nullptr;
}

/** One mouse event as the window system delivers it; the modifier keys are
    also made the current ones, as the X event handling does. */
void sendMouse (juce::Component& component, juce::Point<int> position, ModifierKeys modifiers)
{
    auto* peer = component.getPeer();
    ASSERT_NE (peer, nullptr);
    ModifierKeys::currentModifiers = modifiers;
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                            peer->getComponent().getLocalPoint (&component, position).toFloat(), modifiers,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

void clickWith (juce::Component& component, juce::Point<int> position, ModifierKeys keys)
{
    sendMouse (component, position, keys);
    sendMouse (component, position, keys.withFlags (ModifierKeys::leftButtonModifier));
    sendMouse (component, position, keys);
    ModifierKeys::currentModifiers = {};
}

/** Presses at one point, drags in steps to another and releases there. */
void dragWith (juce::Component& from, juce::Point<int> start, juce::Component& to, juce::Point<int> end, ModifierKeys keys)
{
    const auto held = keys.withFlags (ModifierKeys::leftButtonModifier);
    sendMouse (from, start, keys);
    sendMouse (from, start, held);

    const auto target = from.getLocalPoint (&to, end);

    for (int step = 1; step <= 8; ++step)
        sendMouse (from, start + (target - start) * step / 8, held);

    sendMouse (from, target, keys);
    ModifierKeys::currentModifiers = {};
}

/** A stand-in for the preset window: a window of its own whose drags carry
    preset programs. */
class PresetDragSource : public juce::Component, public juce::DragAndDropContainer
{
public:
    explicit PresetDragSource (std::vector<std::uint16_t> codesToDrag) : codes (std::move (codesToDrag))
    {
        setBounds (0, 0, 120, 120);
        addToDesktop (0);
        setVisible (true);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }

    void mouseDrag (const juce::MouseEvent& event) override
    {
        if (! isDragAndDropActive() && event.getDistanceFromDragStart() > 4)
            startDragging (ui::PresetDataDragItem (codes).toVar(), this, juce::ScaledImage (juce::Image (juce::Image::ARGB, 16, 16, true)), true);
    }

private:
    std::vector<std::uint16_t> codes;
};

/** The real main window with the program list, live transmission going to a
    virtual synthesizer, and the real application commands. */
class ProgramListTest : public test::MainWindowFixture
{
protected:
    void SetUp() override
    {
        ports.emplace ("tessarine");
        x48061_midi::MidiCommunicationManager::getInstance().setPresenter (&presenter);
        ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());

        x48061_preferences::PreferencesData::getInstance().setInt (x48061_preferences::PreferencesKeys::programListHeight, rowHeight);
        fillLibrary();
        ApplicationUndoManager::getInstance().clearUndoHistory();
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
        x48061_data::CurrentProgramData::getInstance().clearSelection();
    }

    void TearDown() override
    {
        // A drag's picture fades out on the desktop's animator; it must be gone
        // before the windowing system is, at the end of the run.
        juce::Desktop::getInstance().getAnimator().cancelAllAnimations (false);
        closeWindow();
        ports.reset();
    }

    static void fillLibrary()
    {
        library().initialise();

        for (int i = 0; i < 100; ++i)
        {
            auto& program = library().getProgram (i);
            program.setName ("Prog " + juce::String (i));
            auto block = program.getBlock();
            block[30] = (uint8_t) ((i % 3) << 6);
            block[31] = (uint8_t) (((i + 1) % 3) << 6);
            block[42] = (uint8_t) (i % 79);
            block[38] = (uint8_t) (i < 23 ? i : 128 + i % 12);
            program.setBlock (block.data(), block.size());
        }

        library().getProgram (1).setName ("WWWWWWWWWWWW");
    }

    ProgramListComponent& openList()
    {
        auto& mainWindow = openWindow();
        list = findChild<ProgramListComponent> (mainWindow);

        if (list == nullptr)
            throw std::runtime_error ("no program list in the main window");

        test::runMessageLoopUntil ([this] { return getListBox().getRowHeight() == rowHeight && getListBox().isShowing(); });

        // Keys go to the focused window, as they do for a user.
        window->toFront (true);
        test::runMessageLoopUntil ([this] { return window->getPeer() != nullptr && window->getPeer()->isFocused(); });
        return *list;
    }

    ui::DraggableTableListBox& getListBox() { return list->getListBox(); }

    /** A point in the middle of a row's cell, in list box coordinates. */
    juce::Point<int> cellPoint (int row, int columnId, int dx = 0)
    {
        auto& listBox = getListBox();
        const auto column = listBox.getHeader().getColumnPosition (listBox.getHeader().getIndexOfColumnId (columnId, true));
        const auto y = headerHeight + row * rowHeight - listBox.getViewport()->getViewPositionY() + rowHeight / 2;
        return { column.getX() + juce::jmin (30, column.getWidth() / 2) + dx, y };
    }

    void click (int row, int columnId, ModifierKeys keys = {})
    {
        getListBox().scrollToEnsureRowIsOnscreen (row);
        clickWith (getListBox(), cellPoint (row, columnId), keys);
        test::deliverPendingMessages();
    }

    ProgramListItemComponentWrapper& cell (int row, int columnId)
    {
        auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*> (getListBox().getCellComponent (columnId, row));

        if (wrapper == nullptr)
            throw std::runtime_error ("no cell component");

        return *wrapper;
    }

    bool pressKey (const juce::KeyPress& key)
    {
        // Keys reach the focused component of the focused window. Without a
        // window manager the test display hands the window its focus late.
        auto& listBox = getListBox();

        if (! listBox.hasKeyboardFocus (true))
        {
            window->toFront (true);
            test::runMessageLoopUntil ([this] { return window->getPeer()->isFocused(); });
            listBox.grabKeyboardFocus();
        }

        EXPECT_TRUE (listBox.hasKeyboardFocus (true));
        const auto handled = test::pressKey (getListBox(), key);
        test::deliverPendingMessages();
        return handled;
    }

    /** The current program dumps (edit buffer) the synthesizer has received. */
    int countProgramDumpsToTheEditBuffer()
    {
        int count = 0;

        for (const auto& entry : synthesizer().getLog().getEntries())
            if (! entry.sent && entry.bytes.size() > 300 && entry.bytes.size() > 6 && entry.bytes[6] == 0x40)
                ++count;

        return count;
    }

    static void invoke (int commandId)
    {
        EXPECT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (commandId, false)) << commandId;
        test::deliverPendingMessages();
    }

    /** The widest name is drawn whole (narrowed at most to the label's
        limit) inside its cell, so it never runs into the next column. */
    void expectTheWidestNameFitsItsCell()
    {
        auto& label = cell (1, ProgramListView::nameColumn).getLabel();
        const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());
        const auto textWidth = label.getFont().getStringWidthFloat (label.getText());
        EXPECT_LE (textWidth * label.getMinimumHorizontalScale(), (float) textArea.getWidth());
        EXPECT_LE (label.getParentComponent()->getRight(), getListBox().getHeader().getColumnPosition (1).getRight());
    }


    x48061_midi::ExchangeTimeouts::ScopedShorteningForTesting shortTimeouts { 200 };
    x48061_midi::VirtualSynthesizer& synthesizer() { return ports->getSynthesizer(); }

    std::optional<test::VirtualSynthesizerPorts> ports;
    x48061_midi::HeadlessCommunicationPresenter presenter;
    ProgramListComponent* list = nullptr;
};

TEST_F (ProgramListTest, ShowsTheHundredProgramsInSixColumns)
{
    openList();
    auto& listBox = getListBox();
    auto& header = listBox.getHeader();

    EXPECT_EQ (listBox.getModel()->getNumRows(), 100);
    ASSERT_EQ (header.getNumColumns (true), 6);

    const char* names[] = { "", "NAME", "VCO1 WAVE", "VCO2 WAVE", "SLIDER ASSIGN", "MICROTUNING" };
    const int widths[] = { 48, 195, 100, 100, 160, 200 };

    for (int id = 1; id <= 6; ++id)
    {
        EXPECT_EQ (header.getColumnName (id), names[id - 1]);
        EXPECT_EQ (header.getColumnWidth (id), widths[id - 1]);
    }

    struct Case
    {
        int row;
        const char* number;
        const char* vco1;
        const char* vco2;
        const char* slider;
        const char* tuning;
    };

    const Case cases[] = {
        { 0, "1", "SQR", "TRI", "-- 00 --", "Equal Temp" },
        { 1, "2", "TRI", "SAW", "-- 01 --", "Pure Major" },
        { 2, "3", "SAW", "NOISE", "-- 02 --", "Pure Minor" },
        { 23, "24", "SAW", "NOISE", "CUTOFF", "UserOctave6" },
        { 99, "100", "SQR", "TRI", "VCO2 WAVE", "UserScale4" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (ProgramListView::getCellText (c.row, ProgramListView::numberColumn), c.number);
        EXPECT_EQ (ProgramListView::getCellText (c.row, ProgramListView::vco1WaveColumn), c.vco1) << c.row;
        EXPECT_EQ (ProgramListView::getCellText (c.row, ProgramListView::vco2WaveColumn), c.vco2) << c.row;
        EXPECT_EQ (ProgramListView::getCellText (c.row, ProgramListView::sliderAssignColumn), c.slider) << c.row;
        EXPECT_EQ (ProgramListView::getCellText (c.row, ProgramListView::microtuningColumn), c.tuning) << c.row;
    }

    EXPECT_EQ (cell (0, ProgramListView::nameColumn).getLabel().getText(), "Prog 0      ");
    EXPECT_EQ (cell (2, ProgramListView::microtuningColumn).getComboBox().getText(), "Pure Minor");
    EXPECT_EQ (cell (2, ProgramListView::microtuningColumn).getComboBox().getNumItems(), 35);

    expectTheWidestNameFitsItsCell();

    test::writeSnapshot (*window, "ProgramList");
}

TEST_F (ProgramListTest, JapaneseHeadersFitTheirColumns)
{
    test::ScopedInterfaceLanguage japanese ("ja_JP.UTF-8");
    openList();
    auto& header = getListBox().getHeader();

    EXPECT_EQ (header.getColumnName (ProgramListView::microtuningColumn), juce::String::fromUTF8 ("マイクロチューニング"));

    for (int id = 2; id <= 6; ++id)
    {
        const juce::Font headerFont ((float) headerHeight * 0.5f, juce::Font::bold);
        EXPECT_LT (headerFont.getStringWidthFloat (header.getColumnName (id)) + 8.0f, (float) header.getColumnWidth (id)) << id;
    }

    expectTheWidestNameFitsItsCell();
    test::writeSnapshot (*window, "ProgramListJapanese");
    closeWindow();
}

TEST_F (ProgramListTest, TheHeaderOffersNoColumnMenu)
{
    openList();
    auto& header = getListBox().getHeader();

    // A right click on a column heading.
    const juce::Point<float> position { 60.0f, 10.0f };
    const juce::MouseEvent rightClick (juce::Desktop::getInstance().getMainMouseSource(), position,
                                       ModifierKeys (ModifierKeys::rightButtonModifier), juce::MouseInputSource::defaultPressure,
                                       0.0f, 0.0f, 0.0f, 0.0f, &header, &header, juce::Time::getCurrentTime(), position,
                                       juce::Time::getCurrentTime(), 1, false);
    header.mouseMove (rightClick.withNewPosition (position));
    header.mouseDown (rightClick);

    // A menu opens with the press; the release would take it away.
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
    header.mouseUp (rightClick);
}

TEST_F (ProgramListTest, MouseAndKeysSelectAndASingleSelectionIsSentOnce)
{
    openList();
    auto& current = x48061_data::CurrentProgramData::getInstance();

    // Opening the window may still be sending program 0 (the list reselects
    // the selected program on the first data change).
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    test::runMessageLoopFor (500);
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    synthesizer().getLog().clear();

    click (7, ProgramListView::numberColumn);
    EXPECT_EQ (selection(), std::vector<int> { 7 });
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::libraryProgram);
    EXPECT_EQ (current.getProgramIndex(), 7);
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return synthesizer().getCurrentProgram().getName().trimEnd() == "Prog 7"; }, 10000));
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    test::runMessageLoopFor (300);
    EXPECT_EQ (countProgramDumpsToTheEditBuffer(), 1);

    click (9, ProgramListView::nameColumn, ModifierKeys::ctrlModifier);
    EXPECT_EQ (selection(), (std::vector<int> { 7, 9 }));
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::none);

    click (11, ProgramListView::vco1WaveColumn, ModifierKeys::shiftModifier);
    EXPECT_EQ (selection(), (std::vector<int> { 7, 9, 10, 11 }));

    click (9, ProgramListView::numberColumn, ModifierKeys::ctrlModifier);
    EXPECT_EQ (selection(), (std::vector<int> { 7, 10, 11 }));

    // A plain click on a name selects only that row.
    click (4, ProgramListView::nameColumn);
    EXPECT_EQ (selection(), std::vector<int> { 4 });
    EXPECT_EQ (current.getProgramIndex(), 4);

    struct KeyCase
    {
        juce::KeyPress key;
        std::vector<int> selected;
    };

    const auto shift = ModifierKeys::shiftModifier;
    const KeyCase keyCases[] = {
        { juce::KeyPress (juce::KeyPress::downKey), { 5 } },
        { juce::KeyPress (juce::KeyPress::downKey, shift, 0), { 5, 6 } },
        { juce::KeyPress (juce::KeyPress::upKey), { 5 } },
        { juce::KeyPress (juce::KeyPress::homeKey, shift, 0), { 0, 1, 2, 3, 4, 5 } },
        { juce::KeyPress (juce::KeyPress::endKey), { 99 } },
        { juce::KeyPress (juce::KeyPress::pageUpKey), {} },
        { juce::KeyPress (juce::KeyPress::homeKey), { 0 } },
        { juce::KeyPress (juce::KeyPress::pageDownKey, shift, 0), {} },
    };

    for (const auto& c : keyCases)
    {
        EXPECT_TRUE (pressKey (c.key)) << c.key.getTextDescription();

        if (! c.selected.empty())
        {
            EXPECT_EQ (selection(), c.selected) << c.key.getTextDescription();
        }
        else if (c.key.getKeyCode() == juce::KeyPress::pageUpKey)
        {
            // A page up from the last row.
            ASSERT_EQ (selection().size(), 1u);
            EXPECT_LT (selection().front(), 95);
            EXPECT_GT (selection().front(), 70);
        }
    }

    // Shift+Page Down extends from the top over a page of rows.
    EXPECT_GT (selection().size(), 5u);
    EXPECT_EQ (selection().front(), 0);
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::none);

    pressKey (juce::KeyPress (juce::KeyPress::endKey, shift, 0));
    EXPECT_EQ (selection().size(), 100u);

    pressKey (juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_EQ (current.getProgramIndex(), selection().front());
}

TEST_F (ProgramListTest, ReturningToTheProgramTabMakesItActiveAndSendsTheSelectedProgramAgain)
{
    openList();
    click (5, ProgramListView::numberColumn);
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return synthesizer().getCurrentProgram().getName().trimEnd() == "Prog 5"; }, 10000));

    auto& tabs = findChild<MainComponent> (*window)->getTabs();
    tabs.setCurrentTabIndex (MainComponent::tuningPage);
    x48061_data::ActivePageStatus::getInstance().setMicrotuningPageActive();
    test::deliverPendingMessages();
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    test::runMessageLoopFor (300);
    synthesizer().getLog().clear();

    tabs.setCurrentTabIndex (MainComponent::programPage);
    EXPECT_TRUE (test::runMessageLoopUntil ([] { return x48061_data::ActivePageStatus::getInstance().isProgramPageActive(); }));
    EXPECT_EQ (selection(), std::vector<int> { 5 });
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return countProgramDumpsToTheEditBuffer() >= 1; }, 10000));
    EXPECT_EQ (synthesizer().getCurrentProgram().getName().trimEnd(), "Prog 5");
}

TEST_F (ProgramListTest, RenamingInPlaceIsOneUndoStepAndFollowsTheRules)
{
    openList();

    const auto rename = [this] (int row, const juce::String& typed, const juce::KeyPress& finish)
    {
        auto& label = cell (row, ProgramListView::nameColumn).getLabel();
        const auto point = label.getLocalBounds().getCentre();
        clickWith (label, point, {});
        clickWith (label, point, {});
        test::runMessageLoopUntil ([&] { return label.getCurrentTextEditor() != nullptr; });
        auto* editor = label.getCurrentTextEditor();

        if (editor == nullptr)
            return false;

        editor->setText (typed, false);

        if (finish.isValid())
            test::pressKey (*editor, finish);
        else
            click (row + 10, ProgramListView::numberColumn); // the editor loses its focus

        test::deliverPendingMessages();
        return label.getCurrentTextEditor() == nullptr;
    };

    const juce::KeyPress returnKey (juce::KeyPress::returnKey);

    ASSERT_TRUE (rename (3, "Bass#1", returnKey));
    EXPECT_EQ (library().getProgram (3).getName(), "Bass#1      ");
    EXPECT_EQ (cell (3, ProgramListView::nameColumn).getLabel().getText(), "Bass#1      ");
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "PasteProgramName");

    ASSERT_TRUE (rename (3, "Nope", juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (rename (3, "Lost", {}));
    EXPECT_EQ (nameOf (3), "Bass#1");

    ASSERT_TRUE (rename (5, "Pad_1", returnKey));
    EXPECT_EQ (nameOf (5), "Pad 1");

    ASSERT_TRUE (rename (6, "___", returnKey));
    EXPECT_EQ (nameOf (6), "Prog 6");
    EXPECT_EQ (cell (6, ProgramListView::nameColumn).getLabel().getText().trimEnd(), "Prog 6");

    ASSERT_TRUE (rename (7, juce::String::fromUTF8 ("ベース Lead"), returnKey));
    EXPECT_EQ (library().getProgram (7).getName(), "    Lead    ");

    // Three renames, three undo steps; the list follows each.
    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (7), "Prog 7");
    invoke (CommandIds::undo);
    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (3), "Prog 3");
    EXPECT_EQ (cell (3, ProgramListView::nameColumn).getLabel().getText().trimEnd(), "Prog 3");
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (ProgramListTest, F2AndReturnRenameTheSelectedProgram)
{
    openList();

    for (const auto& key : { juce::KeyPress (juce::KeyPress::F2Key), juce::KeyPress (juce::KeyPress::returnKey) })
    {
        SCOPED_TRACE (key.getTextDescription());
        click (6, ProgramListView::numberColumn);
        EXPECT_TRUE (pressKey (key));

        auto& label = cell (6, ProgramListView::nameColumn).getLabel();
        ASSERT_TRUE (label.isBeingEdited());
        auto* editor = label.getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        EXPECT_TRUE (editor->hasKeyboardFocus (false));

        editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        test::deliverPendingMessages();
        EXPECT_FALSE (label.isBeingEdited());
    }
}

TEST_F (ProgramListTest, TheMicrotuningDropDownWritesTheCodeAsOneUndoStep)
{
    openList();
    auto& comboBox = cell (4, ProgramListView::microtuningColumn).getComboBox();

    ASSERT_EQ (comboBox.getNumItems(), 35);
    EXPECT_EQ (comboBox.getItemText (0), "Equal Temp");
    EXPECT_EQ (comboBox.getItemText (22), "LM003");
    EXPECT_EQ (comboBox.getItemText (23), "User Scale 1");
    EXPECT_EQ (comboBox.getItemText (34), "User Octave 6");

    // A press on the drop-down selects its row as well.
    clickWith (comboBox, { 20, 10 }, {});
    test::deliverPendingMessages();
    juce::PopupMenu::dismissAllActiveMenus();
    EXPECT_EQ (selection(), std::vector<int> { 4 });

    // The drop-down's text takes its row's selection colour.
    const auto textColourOf = [this] (int row)
    {
        for (auto* child : cell (row, ProgramListView::microtuningColumn).getComboBox().getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label->findColour (juce::Label::textColourId);

        return juce::Colour();
    };

    EXPECT_EQ (textColourOf (4), ProgramListColours::textFor (true));
    EXPECT_EQ (textColourOf (5), ProgramListColours::textFor (false));
    click (5, ProgramListView::numberColumn);
    EXPECT_EQ (textColourOf (4), ProgramListColours::textFor (false));
    EXPECT_EQ (textColourOf (5), ProgramListColours::textFor (true));
    click (4, ProgramListView::numberColumn);

    comboBox.setSelectedId (35, juce::sendNotificationSync);
    test::deliverPendingMessages();
    EXPECT_EQ (library().getProgram (4).getProgramTuningCode(), 139);
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "PasteProgramTuning");
    EXPECT_EQ (ProgramListView::getCellText (4, ProgramListView::microtuningColumn), "UserOctave6");

    // Choosing what is shown records nothing.
    ApplicationUndoManager::getInstance().clearUndoHistory();
    auto& again = cell (4, ProgramListView::microtuningColumn).getComboBox();
    again.setSelectedId (1, juce::dontSendNotification);
    again.setSelectedId (35, juce::sendNotificationSync);
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());

    // An unknown code shows Equal Temp and is left alone.
    library().getProgram (8).setProgramTuningCode (23);
    getListBox().updateContent();
    test::deliverPendingMessages();
    EXPECT_EQ (cell (8, ProgramListView::microtuningColumn).getComboBox().getSelectedId(), 1);
    EXPECT_EQ (library().getProgram (8).getProgramTuningCode(), 23);
}

TEST_F (ProgramListTest, DraggingRowsMovesThemAndSelectsThemWhereTheyLanded)
{
    openList();
    click (3, ProgramListView::numberColumn);
    click (4, ProgramListView::numberColumn, ModifierKeys::shiftModifier);
    ASSERT_EQ (selection(), (std::vector<int> { 3, 4 }));

    // Pressing a selected name keeps the selection, so both rows move.
    auto& listBox = getListBox();
    auto& label = cell (3, ProgramListView::nameColumn).getLabel();
    const juce::Point<int> gapBefore8 (cellPoint (8, ProgramListView::vco1WaveColumn).x, headerHeight + 8 * rowHeight - 5);
    dragWith (label, label.getLocalBounds().getCentre(), listBox, gapBefore8, {});
    test::deliverPendingMessages();

    const juce::StringArray expected { "Prog 0", "WWWWWWWWWWWW", "Prog 2", "Prog 5", "Prog 6", "Prog 7", "Prog 3", "Prog 4", "Prog 8" };

    for (int slot = 0; slot < expected.size(); ++slot)
        EXPECT_EQ (nameOf (slot), expected[slot]) << slot;

    EXPECT_EQ (selection(), (std::vector<int> { 6, 7 }));
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "DragInsert");
    EXPECT_EQ (cell (6, ProgramListView::nameColumn).getLabel().getText().trimEnd(), "Prog 3");
    EXPECT_FALSE (listBox.isDragging());

    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (3), "Prog 3");
    EXPECT_EQ (nameOf (6), "Prog 6");
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());

    // Dropping a row next to itself changes nothing.
    click (10, ProgramListView::numberColumn);
    dragWith (listBox, cellPoint (10, ProgramListView::numberColumn), listBox,
              { 20, headerHeight + 11 * rowHeight - 3 }, {});
    test::deliverPendingMessages();
    EXPECT_EQ (nameOf (10), "Prog 10");
    EXPECT_EQ (nameOf (11), "Prog 11");
    EXPECT_EQ (selection(), std::vector<int> { 10 });
}

TEST_F (ProgramListTest, CtrlDraggingCopiesOntoTheRowsFromTheTarget)
{
    openList();
    auto& listBox = getListBox();
    listBox.scrollToEnsureRowIsOnscreen (99);
    test::deliverPendingMessages();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 93, 94, 95 });
    test::deliverPendingMessages();

    const auto ctrl = ModifierKeys (ModifierKeys::ctrlModifier);
    dragWith (listBox, cellPoint (93, ProgramListView::vco2WaveColumn), listBox, cellPoint (99, ProgramListView::vco2WaveColumn), ctrl);
    test::deliverPendingMessages();

    EXPECT_EQ (nameOf (97), "Prog 93");
    EXPECT_EQ (nameOf (98), "Prog 94");
    EXPECT_EQ (nameOf (99), "Prog 95");
    EXPECT_EQ (nameOf (93), "Prog 93");
    EXPECT_EQ (selection(), (std::vector<int> { 97, 98, 99 }));
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "DragCopy");

    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (97), "Prog 97");
    EXPECT_EQ (nameOf (99), "Prog 99");
}

TEST_F (ProgramListTest, PresetProgramsDropOntoTheRowsBelowTheMouse)
{
    x48061_data::PresetData pack;

    for (int i = 0; i < 100; ++i)
        pack.getProgram (i).setName ("Preset " + juce::String (i));

    x48061_data::DataCenter::getInstance().getPresetLibrary().addPreset (pack);
    openList();
    auto& listBox = getListBox();
    listBox.scrollToEnsureRowIsOnscreen (99);
    test::deliverPendingMessages();

    std::vector<std::uint16_t> codes;

    for (int i = 0; i < 5; ++i)
        codes.push_back (ui::PresetDataDragItem::makeCode (0, 10 + i));

    PresetDragSource source (codes);
    test::deliverPendingMessages();
    dragWith (source, { 60, 60 }, listBox, cellPoint (98, ProgramListView::sliderAssignColumn), {});
    test::deliverPendingMessages();

    EXPECT_EQ (nameOf (98), "Preset 10");
    EXPECT_EQ (nameOf (99), "Preset 11");
    EXPECT_EQ (nameOf (97), "Prog 97");
    EXPECT_EQ (selection(), (std::vector<int> { 98, 99 }));
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "DragCopyPreset");

    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (98), "Prog 98");
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (ProgramListTest, ADragNearTheEdgesScrollsAndCtrlSwitchesTheFeedback)
{
    openList();
    auto& listBox = getListBox();
    auto& viewport = *listBox.getViewport();
    listBox.scrollToEnsureRowIsOnscreen (99);
    test::deliverPendingMessages();
    const auto bottom = viewport.getViewPositionY();
    ASSERT_GT (bottom, 0);

    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 95 });
    test::deliverPendingMessages();

    const auto held = ModifierKeys (ModifierKeys::leftButtonModifier);
    const auto start = cellPoint (95, ProgramListView::numberColumn);
    sendMouse (listBox, start, {});
    sendMouse (listBox, start, held);
    sendMouse (listBox, start + juce::Point<int> (0, -8), held);
    sendMouse (listBox, { 100, listBox.getHeight() / 2 }, held);
    ASSERT_TRUE (listBox.isDragging());
    EXPECT_EQ (listBox.getScrollSpeed(), 0.0);
    test::runMessageLoopFor (350);
    EXPECT_EQ (viewport.getViewPositionY(), bottom);

    // The move feedback is the insertion line; Ctrl shows the target row.
    const auto row = listBox.getTargetRow();
    ASSERT_GE (row, 0);
    const auto rowTop = headerHeight + row * rowHeight - viewport.getViewPositionY();
    auto picture = listBox.createComponentSnapshot (listBox.getLocalBounds());
    const auto lineColour = picture.getPixelAt (300, listBox.getInsertIndex() * rowHeight + headerHeight - viewport.getViewPositionY());
    EXPECT_EQ (lineColour.getARGB(), 0xff730303u);

    sendMouse (listBox, { 100, listBox.getHeight() / 2 }, held.withFlags (ModifierKeys::ctrlModifier));
    picture = listBox.createComponentSnapshot (listBox.getLocalBounds());
    EXPECT_NE (picture.getPixelAt (300, rowTop + rowHeight / 2), juce::Colours::black);
    test::writeSnapshot (*window, "ProgramListDragging");

    // Over the header: the fastest upward speed.
    sendMouse (listBox, { 100, 10 }, held);
    EXPECT_DOUBLE_EQ (listBox.getScrollSpeed(), -(12.0 * 12.0) / 3600.0);
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return viewport.getViewPositionY() < bottom; }));

    // Released outside the list: nothing changes.
    sendMouse (listBox, { 100, -200 }, held);
    sendMouse (listBox, { 100, -200 }, {});
    ModifierKeys::currentModifiers = {};
    test::deliverPendingMessages();
    EXPECT_FALSE (listBox.isDragging());
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

/** Runs a program to its end while the message loop keeps serving the
    clipboard, and returns what it printed. */
juce::String runWhileServingTheClipboard (const juce::StringArray& command)
{
    juce::ChildProcess process;

    if (! process.start (command))
        return "(not started)";

    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return ! process.isRunning(); }, 10000));
    return process.readAllProcessOutput();
}

juce::String readTheClipboardWithXclip()
{
    // Bounded, so that a selection owner that never answers means another try.
    return runWhileServingTheClipboard ({ "timeout", "3", "xclip", "-o", "-selection", "clipboard" });
}

/** Reads the clipboard with xclip until the text is as expected (a new
    owner takes the selection a moment after it was started, and a read may
    time out) and returns the last text read. */
juce::String readTheClipboardUntil (const std::function<bool (const juce::String&)>& expected)
{
    juce::String read;

    for (int attempt = 0; attempt < 50; ++attempt)
    {
        read = readTheClipboardWithXclip();

        if (expected (read))
            break;

        test::runMessageLoopFor (100);
    }

    return read;
}

void putTextOnTheClipboardFromAnotherProgram (const juce::String& text, const juce::File& folder)
{
    const auto file = folder.getChildFile ("clipboard.txt");
    file.replaceWithText (text);
    runWhileServingTheClipboard ({ "sh", "-c", "xclip -selection clipboard -i '" + file.getFullPathName() + "' >/dev/null 2>&1 &" });
    EXPECT_EQ (readTheClipboardUntil ([&] (const juce::String& read) { return read.trim() == text.trim(); }).trim(), text.trim());
}

TEST_F (ProgramListTest, CutCopyPasteAndClearGoThroughTheSystemClipboard)
{
    openList();
    test::TemporaryFolder folder;

    click (3, ProgramListView::numberColumn);
    invoke (CommandIds::copy);

    const auto copied = readTheClipboardUntil ([] (const juce::String& read) { return read.startsWith ("x48061_ProgramData"); });
    ASSERT_TRUE (copied.startsWith ("x48061_ProgramData")) << copied.substring (0, 60);
    EXPECT_FALSE (copied.containsAnyOf ("\r\n "));
    const auto bytes = x48061_data::ProgramClipboardText::decode (copied);
    ASSERT_TRUE (bytes.has_value());
    EXPECT_EQ (*bytes, library().getProgram (3).serialize().getBlock());

    // What another program puts there in that form pastes, one undo step.
    auto other = library().getProgram (40);
    other.setName ("From xclip");
    putTextOnTheClipboardFromAnotherProgram ("\n " + x48061_data::ProgramClipboardText::encode (other.serialize().getBlock()) + "\n", folder.getFolder());
    click (10, ProgramListView::numberColumn);
    click (11, ProgramListView::numberColumn, ModifierKeys::shiftModifier);
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 10 });
    invoke (CommandIds::paste);
    EXPECT_EQ (nameOf (10), "From xclip");
    EXPECT_EQ (cell (10, ProgramListView::nameColumn).getLabel().getText().trimEnd(), "From xclip");
    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (10), "Prog 10");

    // Plain text and broken base64 are refused.
    for (const juce::String text : { "Prog 3", "x48061_ProgramData#notbase64#" })
    {
        putTextOnTheClipboardFromAnotherProgram (text, folder.getFolder());
        invoke (CommandIds::paste);
        EXPECT_EQ (nameOf (10), "Prog 10") << text;
        EXPECT_FALSE (ApplicationUndoManager::getInstance().canRedo() && ApplicationUndoManager::getInstance().canUndo());
    }

    // Cut: the clipboard gets the program, the slot its initial block.
    click (20, ProgramListView::numberColumn);
    invoke (CommandIds::cut);
    EXPECT_EQ (library().getProgram (20).getBlock(), x48061_data::ProgramData::getInitialBlock());
    click (21, ProgramListView::numberColumn);
    invoke (CommandIds::paste);
    EXPECT_EQ (nameOf (21), "Prog 20");

    // Clear of three programs is one undo step.
    click (30, ProgramListView::numberColumn);
    click (32, ProgramListView::numberColumn, ModifierKeys::shiftModifier);
    invoke (CommandIds::clear);

    for (const int slot : { 30, 31, 32 })
        EXPECT_EQ (library().getProgram (slot).getBlock(), x48061_data::ProgramData::getInitialBlock()) << slot;

    invoke (CommandIds::undo);

    for (const int slot : { 30, 31, 32 })
        EXPECT_EQ (nameOf (slot), "Prog " + juce::String (slot)) << slot;
}
} // namespace
