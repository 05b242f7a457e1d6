/*
 * Drives the program list in its real window with simulated mouse, key and command input, then
 * compares the cells with the shared library, selection, undo history, synthesizer log and system
 * clipboard. A test opens the list through the fixture, acts on it, and lets the message loop
 * deliver pending updates before it reads the result. Mouse positions are worked out from the
 * header and row heights, so rows far down must be scrolled into view first. Undo is checked by
 * running the undo command and looking at what comes back. The clipboard test talks to xclip in
 * other processes, which needs the message loop running while they wait.
 */
#include "GuiTestSupport.h"
#include "PresetDragSource.h"
#include "ProgramListFixture.h"

#include "ui/window/ApplicationCommandIds.h"
#include "data/status/ActivePageStatus.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/library/PresetData.h"
#include "data/clipboard/ProgramClipboardText.h"
#include "data/status/SelectedProgramStatus.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/drag/PresetDataDragItem.h"
#include "ui/gui/window/MainComponent.h"
#include "ui/gui/programlist/ProgramListComponent.h"

#include "ui/gui/programlist/ProgramListColours.h"

#include <gtest/gtest.h>

namespace
{
using application::ApplicationUndoManager;
using juce::ModifierKeys;
using test::clickWith;
using test::dragWith;
using test::findChild;
using test::library;
using test::nameOf;
using test::PresetDragSource;
using test::selection;
using test::sendMouse;
using x48061_ui::ProgramListView;
namespace CommandIds = x48061_menu::CommandIds;

using ProgramListTest = test::ProgramListFixture;
// Shared with the fixture, because the drag tests turn row numbers into pixel positions with these
// two heights; another value here would make them press on the wrong rows.
constexpr int rowHeight = ProgramListTest::rowHeight;
constexpr int headerHeight = ProgramListTest::headerHeight;

// Checks the texts in two ways: getCellText is called without a list object, so it tests the text
// made from the data, while the later cell calls read the components in the window.
TEST_F (ProgramListTest, ShowsTheHundredProgramsInSixColumns)
{
    openList();
    auto& listBox = getListBox();
    auto& header = listBox.getHeader();

    EXPECT_EQ (listBox.getModel()->getNumRows(), 100);
    ASSERT_EQ (header.getNumColumns (true), 6);

    const char* names[] = { "", "NAME", "VCO1 WAVE", "VCO2 WAVE", "SLIDER ASSIGN", "MICROTUNING" };
    const int widths[] = { 48, 195, 100, 100, 160, 200 };

    // Column ids start at 1 and the arrays at 0, hence id - 1: id 2 is compared with "NAME" and
    // 195.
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

    // Rows count from 0 and the shown number from 1, so row 23 shows "24". The waves in these
    // cases repeat every three rows: 23 % 3 is 2, giving the pair of row 2, and 99 % 3 is 0,
    // giving that of row 0.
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

    // The stored name is padded to twelve characters: the six of "Prog 0" and six spaces. A
    // comparison with the short text would fail here.
    EXPECT_EQ (cell (0, ProgramListView::nameColumn).getLabel().getText(), "Prog 0      ");
    EXPECT_EQ (cell (2, ProgramListView::microtuningColumn).getComboBox().getText(), "Pure Minor");
    EXPECT_EQ (cell (2, ProgramListView::microtuningColumn).getComboBox().getNumItems(), 35);

    expectTheWidestNameFitsItsCell();

    test::writeSnapshot (*window, "ProgramList");
}

// The translated headings can be wider than the English ones while the columns keep their width,
// so each one is measured against its column.
TEST_F (ProgramListTest, JapaneseHeadersFitTheirColumns)
{
    // Must come before openList, so that the window is built with Japanese texts.
    test::ScopedInterfaceLanguage japanese ("ja_JP.UTF-8");
    openList();
    auto& header = getListBox().getHeader();

    EXPECT_EQ (header.getColumnName (ProgramListView::microtuningColumn), juce::String::fromUTF8 ("マイクロチューニング"));

    // Starts at 2 because the number column has an empty heading.
    for (int id = 2; id <= 6; ++id)
    {
        // The heading is measured in a bold font of half the header height, with 8 pixels added as
        // a margin, so a text that just touches the column edge already fails.
        const juce::Font headerFont ((float) headerHeight * 0.5f, juce::Font::bold);
        EXPECT_LT (headerFont.getStringWidthFloat (header.getColumnName (id)) + 8.0f, (float) header.getColumnWidth (id)) << id;
    }

    expectTheWidestNameFitsItsCell();
    test::writeSnapshot (*window, "ProgramListJapanese");
    // Closed by hand because the language object is a local and ends with this test body, while
    // the window belongs to the fixture and would otherwise outlive it.
    closeWindow();
}

// JUCE's table header opens its column menu from mouseDown on a right click, so the handlers are
// called directly with a built event, with no real mouse involved.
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
    // The move comes first, as it would with a real mouse, so the header knows which column lies
    // under the pointer when the press arrives.
    header.mouseMove (rightClick.withNewPosition (position));
    header.mouseDown (rightClick);

    // A menu opens with the press; the release would take it away.
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
    header.mouseUp (rightClick);
}

// One long sequence: each step starts from the selection the step before it left, so a step put in
// or taken out changes the expected rows of those after it.
TEST_F (ProgramListTest, MouseAndKeysSelectAndASingleSelectionIsSentOnce)
{
    openList();
    auto& current = x48061_data::CurrentProgramData::getInstance();

    // Opening the window may still be sending program 0 (the list reselects
    // the selected program on the first data change).
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    // The first wait covers what is already being sent. The pause lets late reactions in the
    // message loop start another transfer, and the second wait covers that one.
    test::runMessageLoopFor (500);
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    // Cleared after the last wait, so that the count below holds just the dumps caused by the
    // click on row 7.
    synthesizer().getLog().clear();

    click (7, ProgramListView::numberColumn);
    EXPECT_EQ (selection(), std::vector<int> { 7 });
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::libraryProgram);
    EXPECT_EQ (current.getProgramIndex(), 7);
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return synthesizer().getCurrentProgram().getName().trimEnd() == "Prog 7"; }, 10000));
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    // The program has arrived by now; the extra 300 ms give a second, unwanted dump time to show
    // up before the count.
    test::runMessageLoopFor (300);
    EXPECT_EQ (countProgramDumpsToTheEditBuffer(), 1);

    click (9, ProgramListView::nameColumn, ModifierKeys::ctrlModifier);
    EXPECT_EQ (selection(), (std::vector<int> { 7, 9 }));
    // Two selected rows leave no single program to edit, so the mode drops from libraryProgram to
    // none.
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::none);

    // Shift extends from the row clicked last, 9, to 11 and keeps row 7, which Ctrl had left
    // selected outside that range.
    click (11, ProgramListView::vco1WaveColumn, ModifierKeys::shiftModifier);
    EXPECT_EQ (selection(), (std::vector<int> { 7, 9, 10, 11 }));

    // Ctrl on a selected row takes it out again and leaves a gap in the selection.
    click (9, ProgramListView::numberColumn, ModifierKeys::ctrlModifier);
    EXPECT_EQ (selection(), (std::vector<int> { 7, 10, 11 }));

    // A plain click on a name selects only that row.
    click (4, ProgramListView::nameColumn);
    EXPECT_EQ (selection(), std::vector<int> { 4 });
    EXPECT_EQ (current.getProgramIndex(), 4);

    // An empty list of rows means that the result depends on how many rows fit a page; those keys
    // are checked by range instead.
    struct KeyCase
    {
        juce::KeyPress key;
        std::vector<int> selected;
    };

    const auto shift = ModifierKeys::shiftModifier;
    // The keys run in this order, starting from row 4: Down gives 5, Shift+Down adds 6, and Up
    // goes from 6 back to 5 alone. Shift+Home then extends from 5 to the top.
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
            // The two limits allow a page of 5 to 28 rows: 99 - 5 is 94 and 99 - 28 is 71. This
            // leaves room for changes in the window's height.
            EXPECT_LT (selection().front(), 95);
            EXPECT_GT (selection().front(), 70);
        }
    }

    // Shift+Page Down extends from the top over a page of rows.
    EXPECT_GT (selection().size(), 5u);
    // Shift keeps the row reached by Home as the fixed end, so the range still begins at 0. With
    // several rows selected the mode is none again.
    EXPECT_EQ (selection().front(), 0);
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::none);

    pressKey (juce::KeyPress (juce::KeyPress::endKey, shift, 0));
    EXPECT_EQ (selection().size(), 100u);

    pressKey (juce::KeyPress (juce::KeyPress::downKey));
    // The exact row is left open; what matters is that the current program and the selection agree
    // after the range is given up.
    EXPECT_EQ (current.getProgramIndex(), selection().front());
}

// Selects a program, leaves the page and comes back, with the log emptied in between, so a dump
// found at the end stems from the return and not from the first click.
TEST_F (ProgramListTest, ReturningToTheProgramTabMakesItActiveAndSendsTheSelectedProgramAgain)
{
    openList();
    click (5, ProgramListView::numberColumn);
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return synthesizer().getCurrentProgram().getName().trimEnd() == "Prog 5"; }, 10000));

    auto& tabs = findChild<MainComponent> (*window)->getTabs();
    tabs.setCurrentTabIndex (MainComponent::tuningPage);
    // Makes the other page the active one before the return, so that the wait for
    // isProgramPageActive below has a change to wait for.
    x48061_data::ActivePageStatus::getInstance().setMicrotuningPageActive();
    test::deliverPendingMessages();
    EXPECT_TRUE (synthesizer().waitUntilIdle (5000));
    test::runMessageLoopFor (300);
    synthesizer().getLog().clear();

    tabs.setCurrentTabIndex (MainComponent::programPage);
    EXPECT_TRUE (test::runMessageLoopUntil ([] { return x48061_data::ActivePageStatus::getInstance().isProgramPageActive(); }));
    EXPECT_EQ (selection(), std::vector<int> { 5 });
    // Asks for at least one dump, not exactly one: this test is about the program being sent
    // again, while the single dump after a click is checked in the selection test.
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return countProgramDumpsToTheEditBuffer() >= 1; }, 10000));
    EXPECT_EQ (synthesizer().getCurrentProgram().getName().trimEnd(), "Prog 5");
}

// Renames slots 3, 5, 6 and 7 in turn and counts on which of them leave an undo step, since the
// undo calls at the end walk back over exactly those.
TEST_F (ProgramListTest, RenamingInPlaceIsOneUndoStepAndFollowsTheRules)
{
    openList();

    const auto rename = [this] (int row, const juce::String& typed, const juce::KeyPress& finish) { return renameInPlace (row, typed, finish); };
    const juce::KeyPress returnKey (juce::KeyPress::returnKey);

    // The name is read in full here to show the padding: "Bass#1" has six characters and is stored
    // with six spaces behind it.
    ASSERT_TRUE (rename (3, "Bass#1", returnKey));
    EXPECT_EQ (library().getProgram (3).getName(), "Bass#1      ");
    EXPECT_EQ (cell (3, ProgramListView::nameColumn).getLabel().getText(), "Bass#1      ");
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "PasteProgramName");

    // Escape, and an empty key press as the end of the edit, both drop the typed text. They must
    // leave no undo step either, or the three undo calls below would not reach the first rename.
    ASSERT_TRUE (rename (3, "Nope", juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (rename (3, "Lost", {}));
    EXPECT_EQ (nameOf (3), "Bass#1");

    // An underscore is a character the synthesizer cannot show and becomes a space.
    ASSERT_TRUE (rename (5, "Pad_1", returnKey));
    EXPECT_EQ (nameOf (5), "Pad 1");

    // Three underscores would become nothing but spaces. Such a name is refused, so slot 6 keeps
    // its name and the label has to go back to it.
    ASSERT_TRUE (rename (6, "___", returnKey));
    EXPECT_EQ (nameOf (6), "Prog 6");
    EXPECT_EQ (cell (6, ProgramListView::nameColumn).getLabel().getText().trimEnd(), "Prog 6");

    ASSERT_TRUE (rename (7, juce::String::fromUTF8 ("ベース Lead"), returnKey));
    // The three Japanese characters become three spaces and the typed space makes a fourth; "Lead"
    // and four spaces of padding fill the twelve.
    EXPECT_EQ (library().getProgram (7).getName(), "    Lead    ");

    // Three renames, three undo steps; the list follows each.
    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (7), "Prog 7");
    invoke (CommandIds::undo);
    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (3), "Prog 3");
    EXPECT_EQ (cell (3, ProgramListView::nameColumn).getLabel().getText().trimEnd(), "Prog 3");
    // Nothing is left after three steps, which shows that the refused name and the two dropped
    // edits recorded nothing.
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (ProgramListTest, ARenameThatLosesCharactersSaysSoUnderTheCell)
{
    openList();
    const juce::String refused ("The name was not changed: it has no character the synthesizer can show.");
    const juce::String replaced ("Characters the synthesizer cannot show became spaces.");
    const juce::String allowed ("A name can hold A-Z, a-z, 0-9, spaces and !?#$%&'()*+,-./:;<=>@");
    const juce::String cut ("A name has at most 12 characters: the rest was left out.");

    // The note holds the expected lines in the order they are shown; an empty array means that no
    // note may appear.
    struct Case
    {
        juce::String typed;
        juce::StringArray note;
        juce::String stored;
    };

    // All cases rename the same row one after the other, so the two refused ones must come first,
    // while the slot still holds "Prog 4". "Twelve chars  " loses just two trailing spaces and
    // gets no note. "Strings Ensemble" has 16 characters and is cut to 12. In the last case the Ω
    // becomes a space before the cut, so all three lines appear.
    const Case cases[] = {
        { "___", { refused, allowed }, "Prog 4      " },
        { "", { refused, allowed }, "Prog 4      " },
        { "Bass#1", {}, "Bass#1      " },
        { "Twelve chars  ", {}, "Twelve chars" },
        { juce::String::fromUTF8 ("ベース Lead"), { replaced, allowed }, "    Lead    " },
        { "Strings Ensemble", { cut }, "Strings Ense" },
        { juce::String::fromUTF8 ("Ω Long Pad Ensemble"), { replaced, allowed, cut }, "  Long Pad E" },
    };

    // The label and its note are held by reference through all the cases and page changes, so the
    // list has to keep this cell's component when it refreshes.
    auto& label = cell (4, ProgramListView::nameColumn).getLabel();
    const auto& note = label.getNameNote();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        ASSERT_TRUE (renameInPlace (4, c.typed, juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_EQ (library().getProgram (4).getName(), c.stored);
        EXPECT_EQ (label.getText(), c.stored) << "a refused name is put back";
        EXPECT_EQ (note.isVisible(), ! c.note.isEmpty());

        if (c.note.isEmpty())
            continue;

        EXPECT_EQ (note.getText(), c.note.joinIntoString ("\n"));

        // Under the cell, inside the window, above everything else.
        auto* window = note.getParentComponent();
        // The note is a child of the whole window and not of the cell, so the cell's edges do not
        // clip it. This local window hides the fixture's member of the same name inside the loop.
        ASSERT_EQ (window, label.getTopLevelComponent());
        // The label and the note have different parents, so the cell's area is converted to window
        // coordinates before the two are compared.
        const auto cellArea = window->getLocalArea (&label, label.getLocalBounds());
        EXPECT_GE (note.getY(), cellArea.getBottom());
        EXPECT_EQ (note.getX(), cellArea.getX());
        EXPECT_TRUE (window->getLocalBounds().contains (note.getBounds()));
        // JUCE paints children in order, so the last child lies on top.
        EXPECT_EQ (window->getChildren().getLast(), &note);
        // getComponentAt skips components that let the mouse through, so it finds what lies
        // beneath the note.
        EXPECT_NE (window->getComponentAt (note.getBounds().getCentre()), &note) << "the note takes no mouse";
    }

    // Another page, chosen without the mouse, puts it away.
    auto& tabs = findChild<MainComponent> (*window)->getTabs();
    // The last case left its note showing, so the page change has something to put away.
    tabs.setCurrentTabIndex (MainComponent::tuningPage);
    test::deliverPendingMessages();
    EXPECT_FALSE (note.isVisible());
    tabs.setCurrentTabIndex (MainComponent::programPage);
    test::deliverPendingMessages();

    // So does the next press anywhere.
    ASSERT_TRUE (renameInPlace (4, "Strings Ensemble", juce::KeyPress (juce::KeyPress::returnKey)));
    // Makes sure the note is back, or the check after the click would pass without testing
    // anything.
    ASSERT_TRUE (note.isVisible());
    click (20, ProgramListView::numberColumn);
    EXPECT_FALSE (note.isVisible());
}

// Runs the same steps for both keys; each round selects the row again and ends with Escape, so the
// second key starts from an unchanged name.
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
        // The argument false asks for the editor itself and not for one of its children, so typing
        // goes straight into the name.
        EXPECT_TRUE (editor->hasKeyboardFocus (false));

        editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        test::deliverPendingMessages();
        EXPECT_FALSE (label.isBeingEdited());
    }
}

// Follows one cell's drop-down from the press to the stored code. Item ids start at 1 while
// getItemText counts from 0, so the last of the 35 items has index 34 and id 35.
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
    // The press may have opened the drop-down's list; it is put away so that it does not catch the
    // clicks that follow.
    juce::PopupMenu::dismissAllActiveMenus();
    EXPECT_EQ (selection(), std::vector<int> { 4 });

    // The drop-down's text takes its row's selection colour.
    const auto textColourOf = [this] (int row)
    {
        // A JUCE combo box shows its text in a child label, so the colour is read there. Without
        // such a label the result is a transparent colour.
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

    // The synchronous notification runs the change handler before the call returns. Id 35 is
    // stored as code 139, so ids and codes are different numbers. The drop-down says "User Octave
    // 6" where getCellText gives "UserOctave6".
    comboBox.setSelectedId (35, juce::sendNotificationSync);
    test::deliverPendingMessages();
    EXPECT_EQ (library().getProgram (4).getProgramTuningCode(), 139);
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "PasteProgramTuning");
    EXPECT_EQ (ProgramListView::getCellText (4, ProgramListView::microtuningColumn), "UserOctave6");

    // Choosing what is shown records nothing.
    ApplicationUndoManager::getInstance().clearUndoHistory();
    auto& again = cell (4, ProgramListView::microtuningColumn).getComboBox();
    // A combo box ignores an id it already has, so it is moved to 1 silently first. The second
    // call is then a real change, and the handler meets a program that already holds code 139.
    again.setSelectedId (1, juce::dontSendNotification);
    again.setSelectedId (35, juce::sendNotificationSync);
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());

    // An unknown code shows Equal Temp and is left alone.
    library().getProgram (8).setProgramTuningCode (23);
    // The code was written straight into the library, so the list is told to read its rows again.
    getListBox().updateContent();
    test::deliverPendingMessages();
    EXPECT_EQ (cell (8, ProgramListView::microtuningColumn).getComboBox().getSelectedId(), 1);
    // Showing id 1 for want of a matching item must not write the code of Equal Temp back into the
    // program.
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
    // Five pixels above the top edge of row 8, that is in the lower part of row 7, which counts as
    // the gap between the two rows. The sum holds while the list is scrolled to the top.
    const juce::Point<int> gapBefore8 (cellPoint (8, ProgramListView::vco1WaveColumn).x, headerHeight + 8 * rowHeight - 5);
    dragWith (label, label.getLocalBounds().getCentre(), listBox, gapBefore8, {});
    test::deliverPendingMessages();

    // Taking rows 3 and 4 out moves 5, 6 and 7 up by two, so the gap before 8 becomes 8 - 2 = 6
    // and the dragged rows land on 6 and 7.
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
    // A single undo restored both rows, so the move is one step however many rows it carries.
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());

    // Dropping a row next to itself changes nothing.
    click (10, ProgramListView::numberColumn);
    // The drop point lies three pixels above row 11, in the gap right behind row 10, so the row
    // would land where it already is.
    dragWith (listBox, cellPoint (10, ProgramListView::numberColumn), listBox,
              { 20, headerHeight + 11 * rowHeight - 3 }, {});
    test::deliverPendingMessages();
    EXPECT_EQ (nameOf (10), "Prog 10");
    EXPECT_EQ (nameOf (11), "Prog 11");
    EXPECT_EQ (selection(), std::vector<int> { 10 });
}

// Three rows are dropped on the last one. The target moves back until all of them fit: 100 - 3 is
// 97, so they go to 97, 98 and 99 and none is lost.
TEST_F (ProgramListTest, CtrlDraggingCopiesOntoTheRowsFromTheTarget)
{
    openList();
    auto& listBox = getListBox();
    // The rows near the end must be on screen before the mouse can press and drop on them.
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
    // The source rows keep their programs, unlike in a plain drag, which moves them.
    EXPECT_EQ (nameOf (93), "Prog 93");
    EXPECT_EQ (selection(), (std::vector<int> { 97, 98, 99 }));
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "DragCopy");

    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (97), "Prog 97");
    EXPECT_EQ (nameOf (99), "Prog 99");
}

// Drops five preset programs on row 98. Unlike a copy within the list, the target stays where the
// mouse is, and programs that would fall past row 99 are left out.
TEST_F (ProgramListTest, PresetProgramsDropOntoTheRowsBelowTheMouse)
{
    x48061_data::PresetData pack;

    for (int i = 0; i < 100; ++i)
        pack.getProgram (i).setName ("Preset " + juce::String (i));

    // Added before the window opens; its index 0 in the preset library is what the codes below
    // refer to.
    x48061_data::DataCenter::getInstance().getPresetLibrary().addPreset (pack);
    openList();
    auto& listBox = getListBox();
    listBox.scrollToEnsureRowIsOnscreen (99);
    test::deliverPendingMessages();

    std::vector<std::uint16_t> codes;

    // Makes the codes for programs 10 to 14 of the first preset.
    for (int i = 0; i < 5; ++i)
        codes.push_back (ui::PresetDataDragItem::makeCode (0, 10 + i));

    PresetDragSource source (codes);
    test::deliverPendingMessages();
    dragWith (source, { 60, 60 }, listBox, cellPoint (98, ProgramListView::sliderAssignColumn), {});
    test::deliverPendingMessages();

    // Row 98 takes program 10 and row 99 takes 11; 12, 13 and 14 have no row left.
    EXPECT_EQ (nameOf (98), "Preset 10");
    EXPECT_EQ (nameOf (99), "Preset 11");
    EXPECT_EQ (nameOf (97), "Prog 97");
    EXPECT_EQ (selection(), (std::vector<int> { 98, 99 }));
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "DragCopyPreset");

    invoke (CommandIds::undo);
    EXPECT_EQ (nameOf (98), "Prog 98");
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

// Sends the mouse events one by one instead of using dragWith, because the list has to be examined
// while the button is still held.
TEST_F (ProgramListTest, ADragNearTheEdgesScrollsAndCtrlSwitchesTheFeedback)
{
    openList();
    auto& listBox = getListBox();
    auto& viewport = *listBox.getViewport();
    listBox.scrollToEnsureRowIsOnscreen (99);
    test::deliverPendingMessages();
    // The list stands at its lower end, so the upward scroll later on has room and shows as a
    // smaller position.
    const auto bottom = viewport.getViewPositionY();
    ASSERT_GT (bottom, 0);

    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 95 });
    test::deliverPendingMessages();

    const auto held = ModifierKeys (ModifierKeys::leftButtonModifier);
    const auto start = cellPoint (95, ProgramListView::numberColumn);
    sendMouse (listBox, start, {});
    sendMouse (listBox, start, held);
    // Eight pixels of movement with the button held turn the press into a drag; the next event
    // takes it to the middle, away from both edges.
    sendMouse (listBox, start + juce::Point<int> (0, -8), held);
    sendMouse (listBox, { 100, listBox.getHeight() / 2 }, held);
    ASSERT_TRUE (listBox.isDragging());
    EXPECT_EQ (listBox.getScrollSpeed(), 0.0);
    // Gives a scroll timer time to run, so an unchanged position means that the list really rests
    // here.
    test::runMessageLoopFor (350);
    EXPECT_EQ (viewport.getViewPositionY(), bottom);

    // The move feedback is the insertion line; Ctrl shows the target row.
    const auto row = listBox.getTargetRow();
    ASSERT_GE (row, 0);
    // Row positions count from the top of all rows, so the scrolled distance is taken off and the
    // header added to get a point in the picture.
    const auto rowTop = headerHeight + row * rowHeight - viewport.getViewPositionY();
    // The marks lie over the list box, so the picture is of the whole list.
    auto picture = list->createComponentSnapshot (list->getLocalBounds());
    const auto lineColour = picture.getPixelAt (300, listBox.getInsertIndex() * rowHeight + headerHeight - viewport.getViewPositionY());
    EXPECT_EQ (lineColour.getARGB(), ProgramListColours::insertMarker);

    // The same point again, now with Ctrl: the feedback must change by the key alone, without a
    // move of the mouse.
    sendMouse (listBox, { 100, listBox.getHeight() / 2 }, held.withFlags (ModifierKeys::ctrlModifier));
    picture = list->createComponentSnapshot (list->getLocalBounds());
    EXPECT_EQ (picture.getPixelAt (300, rowTop).getARGB(), ProgramListColours::copyTarget) << "the frame around the target row";
    test::writeSnapshot (*window, "ProgramListDragging");

    // Over the header: the fastest upward speed.
    sendMouse (listBox, { 100, 10 }, held);
    // 12 * 12 / 3600 is 0.04, and the minus sign means upward.
    EXPECT_DOUBLE_EQ (listBox.getScrollSpeed(), -(12.0 * 12.0) / 3600.0);
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return viewport.getViewPositionY() < bottom; }));

    // Released outside the list: nothing changes.
    sendMouse (listBox, { 100, -200 }, held);
    sendMouse (listBox, { 100, -200 }, {});
    // This JUCE value is global to the process, so it is cleared to keep a held button from
    // reaching the next test.
    ModifierKeys::currentModifiers = {};
    test::deliverPendingMessages();
    EXPECT_FALSE (listBox.isDragging());
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

/** Runs a program to its end while the message loop keeps serving the
    clipboard, and returns what it printed. */
juce::String runWhileServingTheClipboard (const juce::StringArray& command)
{
    // On X11 a clipboard text stays with the program that owns it, which must answer each request.
    // If this process blocked while xclip waits for its answer, both would stand still, hence the
    // message loop in place of a plain wait.
    juce::ChildProcess process;

    // The text returned here matches none of the expected clipboard contents, so a missing program
    // shows up in the caller's check.
    if (! process.start (command))
        return "(not started)";

    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return ! process.isRunning(); }, 10000));
    return process.readAllProcessOutput();
}

// The limit of 3 seconds lies below the 10 that runWhileServingTheClipboard waits, so a silent
// owner ends this read early and not with a failed expectation.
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

    // At most 50 reads with 100 ms between them. After the last one the text is returned even if
    // it does not match, so callers must check it themselves.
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
    // The text goes through a file and so needs no quoting for the shell. xclip has to live on in
    // the background to own the selection, and its output is turned away so that it does not hold
    // the pipe open, which would keep the read of the shell's output from ending.
    runWhileServingTheClipboard ({ "sh", "-c", "xclip -selection clipboard -i '" + file.getFullPathName() + "' >/dev/null 2>&1 &" });
    // Returns once the new owner really serves the text; a paste before that could still get the
    // old contents. Both sides are trimmed, since the text may carry white space at its ends on
    // purpose.
    EXPECT_EQ (readTheClipboardUntil ([&] (const juce::String& read) { return read.trim() == text.trim(); }).trim(), text.trim());
}

// Checks both directions: what the list copies is read by xclip, and what xclip offers is pasted
// into the list.
TEST_F (ProgramListTest, CutCopyPasteAndClearGoThroughTheSystemClipboard)
{
    openList();
    test::TemporaryFolder folder;

    click (3, ProgramListView::numberColumn);
    invoke (CommandIds::copy);

    const auto copied = readTheClipboardUntil ([] (const juce::String& read) { return read.startsWith ("x48061_ProgramData"); });
    ASSERT_TRUE (copied.startsWith ("x48061_ProgramData")) << copied.substring (0, 60);
    // The whole text is one unbroken word, without spaces or line breaks.
    EXPECT_FALSE (copied.containsAnyOf ("\r\n "));
    const auto bytes = x48061_data::ProgramClipboardText::decode (copied);
    ASSERT_TRUE (bytes.has_value());
    EXPECT_EQ (*bytes, library().getProgram (3).serialize().getBlock());

    // What another program puts there in that form pastes, one undo step.
    auto other = library().getProgram (40);
    // This is a copy of program 40, so the new name does not touch the library.
    other.setName ("From xclip");
    // The line breaks and the space around the text check that a paste accepts white space at both
    // ends.
    putTextOnTheClipboardFromAnotherProgram ("\n " + x48061_data::ProgramClipboardText::encode (other.serialize().getBlock()) + "\n", folder.getFolder());
    click (10, ProgramListView::numberColumn);
    click (11, ProgramListView::numberColumn, ModifierKeys::shiftModifier);
    // Narrows the two clicked rows to row 10 before the paste.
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
    // Slot 20 is already back to its initial block, so the name can only come from the clipboard.
    EXPECT_EQ (nameOf (21), "Prog 20");

    // Clear of three programs is one undo step.
    click (30, ProgramListView::numberColumn);
    click (32, ProgramListView::numberColumn, ModifierKeys::shiftModifier);
    invoke (CommandIds::clear);

    for (const int slot : { 30, 31, 32 })
        EXPECT_EQ (library().getProgram (slot).getBlock(), x48061_data::ProgramData::getInitialBlock()) << slot;

    invoke (CommandIds::undo);

    // One undo command has to bring all three names back.
    for (const int slot : { 30, 31, 32 })
        EXPECT_EQ (nameOf (slot), "Prog " + juce::String (slot)) << slot;
}
} // namespace
