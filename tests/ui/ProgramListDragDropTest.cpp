/*
 * Follows a drag in the program list from row arithmetic to the library. DragInsertOrder turns
 * dragged rows and a gap into a new order of all 100 slots, while DragCopyTarget and
 * DragCopyPreset produce maps from destination slot to source row or preset code.
 * ProgramListController applies such orders and maps to the library, each as one undo transaction.
 * The controller tests work on singletons, so their fixture sets up known names and clears shared
 * state afterwards.
 */
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/library/PresetData.h"
#include "data/status/SelectedProgramStatus.h"
#include "ui/drag/DragCopyPreset.h"
#include "ui/drag/DragCopyTarget.h"
#include "ui/drag/DragInsertOrder.h"
#include "ui/drag/PresetDataDragItem.h"
#include "ui/programlist/ProgramListController.h"
#include "ui/drag/ProgramListDragItem.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{
using application::ApplicationUndoManager;

// The order in which each slot keeps its own program, which is what a drop without effect must
// return.
std::vector<int> identity (int count = 100)
{
    std::vector<int> order ((size_t) count);
    std::iota (order.begin(), order.end(), 0);
    return order;
}

TEST (DragInsertOrderTest, MovesTheDraggedRowsIntoTheGap)
{
    struct Case
    {
        std::vector<int> dragged;
        // Gap in the old numbering, counted before the dragged rows are lifted out: 8 lies above
        // row 8, and 100 lies below the last row.
        int insertIndex;
        std::vector<int> firstRows;
        std::vector<int> newPositions;
    };

    // The block starts at the gap minus the dragged rows that lay above it. Rows 3 and 4 dropped
    // at 8 start at 8 - 2 = 6; rows 1, 3 and 5 dropped at 3 start at 3 - 1 = 2, since only row 1
    // was above.
    const Case cases[] = {
        { { 3, 4 }, 8, { 0, 1, 2, 5, 6, 7, 3, 4, 8, 9 }, { 6, 7 } },
        { { 7, 8 }, 2, { 0, 1, 7, 8, 2, 3, 4, 5, 6, 9 }, { 2, 3 } },
        { { 0, 5 }, 100, { 1, 2, 3, 4, 6, 7, 8, 9, 10, 11 }, { 98, 99 } },
        { { 98, 99 }, 0, { 98, 99, 0, 1, 2, 3, 4, 5, 6, 7 }, { 0, 1 } },
        { { 1, 3, 5 }, 3, { 0, 2, 1, 3, 5, 4, 6, 7, 8, 9 }, { 2, 3, 4 } },
    };

    for (const auto& c : cases)
    {
        const ui::DragInsertOrder order (c.dragged, c.insertIndex);
        ASSERT_EQ (order.getNewOrder().size(), 100u);
        EXPECT_EQ (std::vector<int> (order.getNewOrder().begin(), order.getNewOrder().begin() + 10), c.firstRows) << c.insertIndex;
        EXPECT_EQ (order.getNewPositions(), c.newPositions) << c.insertIndex;

        // The first ten rows cannot show a block moved to the end, so each dragged row is also
        // looked up at its new position. The order maps new slot to old row.
        for (size_t i = 0; i < c.dragged.size(); ++i)
            EXPECT_EQ (order.getNewOrder()[(size_t) c.newPositions[i]], c.dragged[i]);
    }
}

TEST (DragInsertOrderTest, DroppingABlockIntoAGapInsideOrAtItsEdgesChangesNothing)
{
    for (const int gap : { 10, 11 })
        EXPECT_EQ (ui::DragInsertOrder ({ 10 }, gap).getNewOrder(), identity()) << gap;

    // Gap 22 has two dragged rows above it, so the block starts at 22 - 2 = 20, where it already
    // was.
    for (const int gap : { 20, 21, 22, 23 })
        EXPECT_EQ (ui::DragInsertOrder ({ 20, 21, 22 }, gap).getNewOrder(), identity()) << gap;
}

TEST (DragCopyMapsTest, CopiesLandFromTheTargetRowAndStayInsideTheList)
{
    // Three rows do not fit from slot 99, so the start is pulled back to 97 and none is lost.
    const ui::DragCopyTarget nearEnd ({ 4, 9, 30 }, 99);
    EXPECT_EQ (nearEnd.getMap(), (std::map<int, int> { { 97, 4 }, { 98, 9 }, { 99, 30 } }));

    const ui::DragCopyTarget inside ({ 4, 9 }, 50);
    EXPECT_EQ (inside.getMap(), (std::map<int, int> { { 50, 4 }, { 51, 9 } }));

    // A target of -1 yields an empty map, so nothing is copied.
    EXPECT_TRUE (ui::DragCopyTarget ({ 1 }, -1).getMap().empty());

    const std::vector<std::uint16_t> codes { 1, 2, 3, 4, 5 };
    // Unlike copied rows, presets keep the target slot as their start: of five codes dropped at 98
    // only the first two fit, and the rest are left out.
    const ui::DragCopyPreset presets (codes, 98);
    EXPECT_EQ (presets.getMap(), (std::map<int, std::uint16_t> { { 98, 1 }, { 99, 2 } }));
    EXPECT_EQ (presets.getDestinations(), (std::vector<int> { 98, 99 }));
    EXPECT_TRUE (ui::DragCopyPreset (codes, -1).getMap().empty());
}

TEST (ProgramListDragItemTest, TravelsThroughAVarSortedAndIsToldApartFromPresets)
{
    // Given out of order on purpose: the rows must come back ascending.
    const ui::ProgramListDragItem item ({ 9, 3, 4 });
    const auto description = item.toVar();
    const ui::ProgramListDragItem readBack (description);

    ASSERT_TRUE (readBack.isValid());
    EXPECT_EQ (readBack.getPrograms(), (std::vector<int> { 3, 4, 9 }));
    EXPECT_TRUE (ui::ProgramListDragItem::isDescriptionOfThisKind (description));
    EXPECT_FALSE (ui::PresetDataDragItem::isDescriptionOfThisKind (description));
    EXPECT_FALSE (ui::ProgramListDragItem::isDescriptionOfThisKind (ui::PresetDataDragItem (std::vector<std::uint16_t> { 1 }).toVar()));
    EXPECT_FALSE (ui::ProgramListDragItem::isDescriptionOfThisKind (juce::var ("ProgramListDragItem")));
    EXPECT_FALSE (ui::ProgramListDragItem (juce::var (juce::Array<juce::var> { "ProgramListDragItem" })).isValid());
}

class ProgramListControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library().initialise();

        // Distinct names make it possible to tell which program ended up in which slot.
        for (int i = 0; i < 100; ++i)
            library().getProgram (i).setName ("Prog " + juce::String (i));

        // Has to follow the setup edits, so that the undo checks see only what the test itself
        // did.
        undoManager().clearUndoHistory();
    }

    void TearDown() override
    {
        undoManager().clearUndoHistory();
        // The preset copy test addresses its pack by index 0, so packs must not remain from one
        // test to the next.
        x48061_data::DataCenter::getInstance().getPresetLibrary().clear();
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
        x48061_data::CurrentProgramData::getInstance().clearSelection();
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static ApplicationUndoManager& undoManager() { return ApplicationUndoManager::getInstance(); }
    // Names are padded with blanks, which would spoil a comparison with plain text.
    static juce::String nameOf (int slot) { return library().getProgram (slot).getName().trimEnd(); }

    x48061_ui::ProgramListController controller;
};

TEST_F (ProgramListControllerTest, ASingleSelectionBecomesCurrentAndSeveralClearIt)
{
    auto& current = x48061_data::CurrentProgramData::getInstance();

    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 5 });
    controller.selectionChanged();
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::libraryProgram);
    EXPECT_EQ (current.getProgramIndex(), 5);

    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 5, 6 });
    controller.selectionChanged();
    EXPECT_EQ (current.getMode(), x48061_data::CurrentProgramData::Mode::none);

    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 6 });
    // Row 6 becomes current again although the earlier multiple selection had cleared the current
    // program.
    controller.reselectCurrentProgram();
    EXPECT_EQ (current.getProgramIndex(), 6);
}

TEST_F (ProgramListControllerTest, AMoveIsOneTransactionOfTheChangedSlots)
{
    controller.dragInsert (ui::DragInsertOrder ({ 3, 4 }, 8).getNewOrder());

    const juce::StringArray expected { "Prog 0", "Prog 1", "Prog 2", "Prog 5", "Prog 6", "Prog 7", "Prog 3", "Prog 4", "Prog 8" };

    for (int slot = 0; slot < expected.size(); ++slot)
        EXPECT_EQ (nameOf (slot), expected[slot]) << slot;

    EXPECT_EQ (undoManager().getUndoDescription(), "DragInsert");
    juce::Array<const juce::UndoableAction*> actions;
    undoManager().getActionsInCurrentTransaction (actions);
    // Only slots 3 to 7 receive another program; the slots above and below keep theirs and add no
    // action.
    EXPECT_EQ (actions.size(), 5);

    undoManager().undo();

    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ (nameOf (slot), "Prog " + juce::String (slot));

    // One undo restored the whole move and leaves the history empty.
    EXPECT_FALSE (undoManager().canUndo());
}

TEST_F (ProgramListControllerTest, CopiesTakeTheProgramsAsTheyWereBeforeTheDrop)
{
    // Copying 97 and 98 onto 98 and 99 must not copy the freshly written 98.
    controller.dragCopy ({ { 98, 97 }, { 99, 98 } });
    EXPECT_EQ (nameOf (98), "Prog 97");
    EXPECT_EQ (nameOf (99), "Prog 98");
    EXPECT_EQ (undoManager().getUndoDescription(), "DragCopy");

    x48061_data::PresetData pack;
    pack.getProgram (7).setName ("Preset 7");
    x48061_data::DataCenter::getInstance().getPresetLibrary().addPreset (pack);

    // Keys are destination slots. Code (5, 0) names a pack the library does not have, as only one
    // was added; slot 11 must read "Prog 11" after the undo.
    controller.dragCopyPreset ({ { 10, ui::PresetDataDragItem::makeCode (0, 7) }, { 11, ui::PresetDataDragItem::makeCode (5, 0) } });
    EXPECT_EQ (nameOf (10), "Preset 7");
    EXPECT_EQ (undoManager().getUndoDescription(), "DragCopyPreset");

    undoManager().undo();
    EXPECT_EQ (nameOf (10), "Prog 10");
    EXPECT_EQ (nameOf (11), "Prog 11");
    // The undo takes back the preset copy alone, since the earlier row copy was a transaction of
    // its own.
    EXPECT_EQ (nameOf (99), "Prog 98");
}
} // namespace
