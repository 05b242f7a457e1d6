#include "GuiTestSupport.h"
#include "MainWindowFixture.h"
#include "WindowSystemEvents.h"

#include "data/status/SelectedProgramStatus.h"
#include "support/MessageLoop.h"
#include "ui/gui/programlist/ProgramListItemComponentWrapper.h"
#include "ui/gui/programlist/ProgramListView.h"
#include "ui/gui/window/FocusMark.h"
#include "ui/gui/window/ProgramPaneComponent.h"

#include <gtest/gtest.h>

namespace
{
using x48061_ui::ProgramListView;

const juce::KeyPress tab { juce::KeyPress::tabKey };
const juce::KeyPress backTab { juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0 };
const juce::KeyPress space { juce::KeyPress::spaceKey };
const juce::KeyPress enter { juce::KeyPress::returnKey };

/** The main window driven from the keyboard alone, with the third program
    selected. */
class MainWindowKeyboardTest : public test::MainWindowFixture
{
protected:
    static constexpr int selectedRow = 2;

    void SetUp() override { ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ selectedRow }); }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        test::deliverPendingMessages();
        test::MainWindowFixture::TearDown();
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({});
        test::deliverPendingMessages();
    }

    MainComponent& openWithListFocused()
    {
        auto& content = openWindow().getMainComponent();
        // The display's focus arrives after the window shows.
        test::handleWindowSystemEvents();
        EXPECT_TRUE (test::runMessageLoopUntil ([this] { return list().hasKeyboardFocus (false); }));
        return content;
    }

    juce::ListBox& list() { return window->getMainComponent().getProgramPane().getLeftPane().getProgramList().getListBox(); }

    juce::ComboBox& microtuningCell (int row)
    {
        auto* cell = dynamic_cast<ProgramListItemComponentWrapper*> (
            window->getMainComponent().getProgramPane().getLeftPane().getProgramList().getListBox().getCellComponent (ProgramListView::microtuningColumn, row));

        if (cell == nullptr)
            throw std::runtime_error ("the row has no MICROTUNING cell");

        return cell->getComboBox();
    }

    juce::Component& tabButton (int index) { return *window->getMainComponent().getTabs().getTabbedButtonBar().getTabButton (index); }

    bool press (const juce::KeyPress& key)
    {
        const auto taken = test::pressKey (*window, key);
        test::deliverPendingMessages();
        return taken;
    }

    static juce::Component* focused() { return juce::Component::getCurrentlyFocusedComponent(); }

    /** Where the window shows the focus mark (its colour's pixels, in the
        content's coordinates), and how many pixels it takes. */
    std::pair<juce::Rectangle<int>, int> findFocusMark()
    {
        auto& content = window->getMainComponent();
        const auto picture = content.createComponentSnapshot (content.getLocalBounds(), true, 1.0f);
        juce::Rectangle<int> area;
        int count = 0;

        for (int y = 0; y < picture.getHeight(); ++y)
        {
            for (int x = 0; x < picture.getWidth(); ++x)
            {
                if (picture.getPixelAt (x, y).getARGB() != ui::FocusMark::colour)
                    continue;

                const juce::Rectangle<int> pixel (x, y, 1, 1);
                area = count++ == 0 ? pixel : area.getUnion (pixel);
            }
        }

        return { area, count };
    }

    /** The focus is on the control, and the mark is drawn around it and
        nowhere else. */
    void expectFocusedAndMarked (juce::Component& control, const char* what)
    {
        SCOPED_TRACE (what);
        EXPECT_EQ (focused(), &control);
        expectMarked (control);
    }

    void expectMarked (juce::Component& control)
    {
        const auto [marked, pixels] = findFocusMark();
        const auto bounds = window->getMainComponent().getLocalArea (&control, control.getLocalBounds());
        EXPECT_GT (pixels, 80);
        EXPECT_TRUE (bounds.contains (marked)) << "marked " << marked.toString() << ", control at " << bounds.toString();
        EXPECT_GT (marked.getWidth(), bounds.getWidth() / 2);
    }
};

TEST_F (MainWindowKeyboardTest, TabAndShiftTabWalkTheProgramPageAndTheHeaderRoundAndRound)
{
    auto& content = openWithListFocused();
    auto& header = content.getHeader();

    const std::pair<juce::Component*, const char*> walk[] = {
        { &microtuningCell (selectedRow), "the selected row's MICROTUNING" },
        { &header.getWriteAllButton(), "WRITE ALL" },
        { &header.getReceiveAllButton(), "RECEIVE ALL" },
        { &tabButton (MainComponent::programPage), "the PROGRAM tab" },
        { &tabButton (MainComponent::tuningPage), "the MICROTUNING tab" },
        { &list(), "the list" },
    };

    expectFocusedAndMarked (list(), "the list at the start");

    // A click on a row's number focuses the row's name cell, which leaves its
    // keys to the list: the list shows the mark.
    test::click (list(), list().getRowPosition (selectedRow, true).getTopLeft() + juce::Point<int> (20, 10));
    test::deliverPendingMessages();
    EXPECT_TRUE (list().hasKeyboardFocus (true));
    expectMarked (list());

    for (const auto& [control, what] : walk)
    {
        EXPECT_TRUE (press (tab));
        expectFocusedAndMarked (*control, what);
    }

    // Back the same way.
    for (int i = (int) std::size (walk) - 2; i >= -1; --i)
    {
        EXPECT_TRUE (press (backTab));
        expectFocusedAndMarked (i >= 0 ? *walk[i].first : list(), i >= 0 ? walk[i].second : "the list again");
    }

    // The list keeps its own keys once the focus is back.
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (test::runMessageLoopUntil ([] { return ui::SelectedProgramStatus::getInstance().getSelectedPrograms() == std::vector<int> { selectedRow + 1 }; }));
}

TEST_F (MainWindowKeyboardTest, SpaceAndReturnPressTheFocusedButtonAndTheCommandKeysStillWork)
{
    auto& content = openWithListFocused();

    // WRITE ALL with Space, RECEIVE ALL with Return.
    press (tab);
    press (tab);
    ASSERT_EQ (focused(), &content.getHeader().getWriteAllButton());
    EXPECT_TRUE (press (space));
    press (tab);
    EXPECT_TRUE (press (enter));
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return commands.performed == std::vector<int> { 27, 26 }; }));

    // The tabs pick their pages, and the keyboard goes on into the page
    // (the arrow keys page through a scale, or move the list's selection).
    press (tab);
    press (tab);
    ASSERT_EQ (focused(), &tabButton (MainComponent::tuningPage));
    EXPECT_TRUE (press (space));
    EXPECT_EQ (content.getTabs().getCurrentTabIndex(), MainComponent::tuningPage);
    EXPECT_EQ (focused(), &content.getTuningPane().getEditor());
    press (backTab);
    EXPECT_EQ (focused(), &tabButton (MainComponent::tuningPage)) << "Shift+Tab goes back to the tab";
    press (backTab);
    EXPECT_TRUE (press (enter));
    EXPECT_EQ (content.getTabs().getCurrentTabIndex(), MainComponent::programPage);
    EXPECT_EQ (focused(), &list());

    // A shortcut with the focus on a drop-down in the list.
    microtuningCell (selectedRow).grabKeyboardFocus();
    ASSERT_EQ (focused(), &microtuningCell (selectedRow));
    EXPECT_TRUE (press (juce::KeyPress ('l', juce::ModifierKeys::commandModifier, 'l')));
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return commands.performed == std::vector<int> { 27, 26, 26 }; }));
}

TEST_F (MainWindowKeyboardTest, TabWalksTheTuningPageOpeningEachTextBoxForTyping)
{
    auto& content = openWithListFocused();
    auto& editor = content.getTuningPane().getEditor();
    content.getTabs().setCurrentTabIndex (MainComponent::tuningPage);
    tabButton (MainComponent::tuningPage).grabKeyboardFocus();
    test::deliverPendingMessages();

    for (int slot = 0; slot < 12; ++slot)
    {
        EXPECT_TRUE (press (tab));
        auto& button = slot < 6 ? editor.getScaleButton (slot) : editor.getOctaveButton (slot - 6);
        expectFocusedAndMarked (button, ("slot button " + juce::String (slot)).toRawUTF8());
    }

    // Each note and cent box opens for typing; a box left with Tab keeps
    // what was typed into it.
    for (int pair = 0; pair < TuningEditComponent::numPairs; ++pair)
    {
        for (auto* control : { &editor.getNoteControl (pair), &editor.getCentControl (pair) })
        {
            SCOPED_TRACE ("pair " + juce::String (pair) + (control == &editor.getNoteControl (pair) ? " note" : " cents"));
            EXPECT_TRUE (press (tab));
            auto* textBox = dynamic_cast<juce::Label*> (focused() != nullptr ? focused()->getParentComponent() : nullptr);
            ASSERT_NE (textBox, nullptr) << "a text box is open";
            EXPECT_EQ (textBox->getParentComponent(), control);
            EXPECT_TRUE (textBox->isBeingEdited());

            if (pair == 0 && control == &editor.getCentControl (0))
                for (const auto character : { '1', '2' })
                    press (juce::KeyPress (character, {}, (juce::juce_wchar) character));
        }
    }

    EXPECT_EQ ((int) editor.getCentControl (0).getValue(), 12);

    // Commands the test's target does not know are off, and passed over.
    EXPECT_FALSE (editor.getReceiveButton().isEnabled());
    EXPECT_TRUE (press (tab));
    expectFocusedAndMarked (editor.getInitializeButton(), "INITIALIZE");
    EXPECT_TRUE (press (tab));
    expectFocusedAndMarked (content.getHeader().getWriteAllButton(), "WRITE ALL after the page");

    // Back into the page from the header, the same way in reverse, and a
    // slot picked with Space.
    for (int i = 0; i < 1 + 2 * TuningEditComponent::numPairs + 1; ++i)
        press (backTab);

    ASSERT_EQ (focused(), &editor.getOctaveButton (5));
    EXPECT_TRUE (press (space));
    EXPECT_EQ (editor.getModel().getSelectedTuningSlot(), 5);
}

TEST_F (MainWindowKeyboardTest, FromTheWindowItselfTabStartsAtTheTopAndShiftTabAtTheBottom)
{
    auto& content = openWithListFocused();
    content.getTabs().setCurrentTabIndex (MainComponent::tuningPage);

    // The window has the keyboard when the display gives it the focus
    // without a part to pass it to, as after a click on the tuning page's tab.
    window->grabKeyboardFocus();
    ASSERT_EQ (focused(), window.get());
    EXPECT_TRUE (press (tab));
    EXPECT_EQ (focused(), &content.getHeader().getWriteAllButton());

    window->grabKeyboardFocus();
    EXPECT_TRUE (press (backTab));
    EXPECT_EQ (focused(), &content.getTuningPane().getEditor().getInitializeButton());
}

TEST_F (MainWindowKeyboardTest, AltDownAndSpaceOpenTheFocusedMicrotuningDropDown)
{
    openWithListFocused();

    for (const auto& key : { juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::altModifier, 0), space })
    {
        SCOPED_TRACE (key.getTextDescription());
        auto& box = microtuningCell (selectedRow);
        box.grabKeyboardFocus();
        ASSERT_TRUE (box.hasKeyboardFocus (false));

        EXPECT_TRUE (press (key));
        EXPECT_TRUE (box.isPopupActive());
        EXPECT_TRUE (test::runMessageLoopUntil ([] { return juce::PopupMenu::dismissAllActiveMenus(); }));
        test::deliverPendingMessages();
        EXPECT_EQ (ui::SelectedProgramStatus::getInstance().getSelectedPrograms(), std::vector<int> { selectedRow })
            << "the list's selection stays";
    }
}
} // namespace
