/*
 * Runs the undoable actions on the library through one undo manager and checks the data, the
 * modified flag and the change notifications after performing, undoing and redoing. Library,
 * history, edit status, edit buffers and broadcaster are singletons, so the tests work on shared
 * state and expect an initial library, an empty history and an unmodified status at their start.
 * performTransaction() opens a named transaction and hands it the new actions; one undo() or
 * redo() then moves over that whole group. Writes made straight through library() are not in the
 * history and serve to set a test up.
 */
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentTuneOctData.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/library/DataCenter.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/status/DataEditStatus.h"
#include "data/actions/InitializeProgramDataAction.h"
#include "data/actions/SetLibraryDataAction.h"
#include "data/actions/SetProgramDataAction.h"
#include "data/actions/SetProgramNameAction.h"
#include "data/actions/SetProgramTuningAction.h"
#include "data/actions/SetTuneOctDataAction.h"
#include "data/actions/SetTuneOctEditAction.h"
#include "data/actions/SetTuneScaleDataAction.h"
#include "data/actions/SetTuneScaleEditAction.h"
#include "data/actions/TransactionNames.h"

#include "support/MessageLoop.h"

#include <gtest/gtest.h>

using namespace x48061_data;
using namespace x48061_action;
using application::ApplicationUndoManager;
using application::DataEditStatus;

namespace
{
class UndoActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        undoManager().applyApplicationLimits();
    }

    static ApplicationUndoManager& undoManager() { return ApplicationUndoManager::getInstance(); }
    static LibraryData& library() { return DataCenter::getInstance().getLibrary(); }
    static bool isModified() { return DataEditStatus::getInstance().isModified(); }

    // The caller's new expressions are evaluated before this body runs, so an action built from
    // library().getProgram (n) sees the program as it was before the transaction. The undo manager
    // takes the pointers over and nothing here deletes them, so an action passed in must come from
    // new and must not be used again.
    static void performTransaction (const char* name, std::initializer_list<juce::UndoableAction*> actions)
    {
        // Without this call the actions would join the transaction before them, and a single
        // undo() would take back both groups.
        undoManager().beginNewTransaction (name);

        for (auto* action : actions)
            undoManager().perform (action);
    }

    // Name and information are set apart because the actions treat them apart: clearing a program
    // resets its block but leaves programmer and comment alone.
    static ProgramData namedProgram (const char* name, const char* programmer)
    {
        ProgramData program;
        program.setName (name);
        program.setInformation ({ programmer, "comment" });
        return program;
    }
};
} // namespace

TEST_F (UndoActionsTest, ProgramActionsPerformUndoAndRedo)
{
    // A copy, since the record in slot 4 is overwritten below. Writing it in directly adds no
    // history step, so the undo has to come back to this program and not to an initial one.
    const auto original = namedProgram ("Original", "Orig");
    library().getProgram (4) = original;

    performTransaction (TransactionNames::pasteProgramData, { new SetProgramDataAction (4, namedProgram ("Pasted", "Paster")) });
    // Names are padded with spaces to 12 characters: the 6 letters of "Pasted" are followed by 6
    // spaces.
    EXPECT_EQ (library().getProgram (4).getName(), "Pasted      ");
    EXPECT_EQ (library().getProgram (4).getInformation().Programmer, "Paster");
    EXPECT_TRUE (isModified());

    undoManager().undo();
    EXPECT_EQ (library().getProgram (4).getBlock(), original.getBlock());
    EXPECT_EQ (library().getProgram (4).getInformation(), original.getInformation());
    EXPECT_FALSE (isModified());

    undoManager().redo();
    EXPECT_EQ (library().getProgram (4).getInformation().Programmer, "Paster");
    EXPECT_TRUE (isModified());

    performTransaction (TransactionNames::cutProgramData, { new InitializeProgramDataAction (4) });
    EXPECT_EQ (library().getProgram (4).getBlock(), ProgramData::getInitialBlock());
    // Cutting leaves the information in place, so the programmer is still the one the paste
    // brought.
    EXPECT_EQ (library().getProgram (4).getInformation().Programmer, "Paster");
    undoManager().undo();
    EXPECT_EQ (library().getProgram (4).getName(), "Pasted      ");

    // The tuning code goes from 0 to 130, back to 0 on undo and to 130 again on redo.
    performTransaction (TransactionNames::pasteProgramTuning, { new SetProgramTuningAction (4, 130, library().getProgram (4)) });
    EXPECT_EQ (library().getProgram (4).getProgramTuningCode(), 130);
    undoManager().undo();
    EXPECT_EQ (library().getProgram (4).getProgramTuningCode(), 0);
    undoManager().redo();
    EXPECT_EQ (library().getProgram (4).getProgramTuningCode(), 130);
}

TEST_F (UndoActionsTest, RenameUndoAndSaveFollowTheModifiedState)
{
    // Copied before the first rename, to compare the block once both renames are undone.
    const auto before = library().getProgram (3);
    performTransaction (TransactionNames::pasteProgramName, { new SetProgramNameAction (3, "Bass", library().getProgram (3)) });
    EXPECT_EQ (library().getProgram (3).getName(), "Bass        ");
    EXPECT_TRUE (isModified());

    DataEditStatus::getInstance().setModified (false); // saved
    performTransaction (TransactionNames::pasteProgramName, { new SetProgramNameAction (3, "Lead", library().getProgram (3)) });
    EXPECT_TRUE (isModified());

    // The flag was cleared after "Bass", so that step of the history is the saved one. Taking back
    // "Lead" lands on it.
    undoManager().undo();
    EXPECT_EQ (library().getProgram (3).getName(), "Bass        ");
    EXPECT_FALSE (isModified());

    // Past the save point the library differs from the file again.
    undoManager().undo();
    EXPECT_EQ (library().getProgram (3).getBlock(), before.getBlock());
    EXPECT_TRUE (isModified());

    undoManager().redo();
    EXPECT_FALSE (isModified()) << "redone back to the saved state";
}

TEST_F (UndoActionsTest, OnlyTheStateOfTheLastSaveCountsAsUnmodified)
{
    // Rename, save, undo: the file holds the newer name.
    performTransaction (TransactionNames::pasteProgramName, { new SetProgramNameAction (0, "Saved", library().getProgram (0)) });
    // The state after the rename is now the saved one, so undoing the rename moves away from it
    // and sets the flag.
    DataEditStatus::getInstance().setModified (false);
    undoManager().undo();
    EXPECT_TRUE (isModified());

    // A new change from there drops the saved state from the redo history:
    // nothing leads back to it.
    performTransaction (TransactionNames::pasteProgramName, { new SetProgramNameAction (0, "Other", library().getProgram (0)) });
    EXPECT_TRUE (isModified());
    undoManager().undo();
    EXPECT_TRUE (isModified());
    // "Saved" was dropped from the history when "Other" was performed, and "Other" is undone by
    // now, so no step is left.
    EXPECT_FALSE (undoManager().canUndo());

    // Saving the state without changes makes it the one that counts.
    DataEditStatus::getInstance().setModified (false);
    // The state before "Other" now counts as saved: redo moves one step away from it and undo
    // comes back to it.
    undoManager().redo();
    EXPECT_TRUE (isModified());
    undoManager().undo();
    EXPECT_FALSE (isModified());
}

TEST_F (UndoActionsTest, UndoAndRedoOfSeveralActionsInOneTransactionReachTheSavedState)
{
    // Two transactions of two actions, with the save between them. Undo and redo must move by
    // whole transactions: one undo from the end reaches the saved state, a second one passes it,
    // and the two redos cross it again in the other direction.
    performTransaction (TransactionNames::cutProgramData, { new InitializeProgramDataAction (1), new InitializeProgramDataAction (2) });
    DataEditStatus::getInstance().setModified (false);
    performTransaction (TransactionNames::cutProgramData, { new InitializeProgramDataAction (3), new InitializeProgramDataAction (4) });
    EXPECT_TRUE (isModified());

    undoManager().undo();
    EXPECT_FALSE (isModified());
    undoManager().undo();
    EXPECT_TRUE (isModified());
    undoManager().redo();
    EXPECT_FALSE (isModified());
    undoManager().redo();
    EXPECT_TRUE (isModified());
}

TEST_F (UndoActionsTest, ModifiedBeforeTheChangeStaysModifiedAfterUndo)
{
    // With the flag set before the change, the state that undo returns to is itself unsaved, so
    // undo must not clear the flag.
    DataEditStatus::getInstance().setModified (true);
    performTransaction (TransactionNames::pasteProgramName, { new SetProgramNameAction (0, "X", library().getProgram (0)) });
    undoManager().undo();
    EXPECT_TRUE (isModified());
}

TEST_F (UndoActionsTest, TuningUndoRestoresTheWholeProgramAsBuilt)
{
    // Two separate transactions on the same program, hence the two undo() calls, which take back
    // the name first and then the tuning.
    performTransaction (TransactionNames::pasteProgramTuning, { new SetProgramTuningAction (2, 134, library().getProgram (2)) });
    performTransaction (TransactionNames::pasteProgramName, { new SetProgramNameAction (2, "Renamed", library().getProgram (2)) });
    undoManager().undo();
    undoManager().undo();

    // Comparing the whole block would also show a byte other than the tuning code that either
    // action had left changed.
    EXPECT_EQ (library().getProgram (2).getBlock(), ProgramData::getInitialBlock());
}

TEST_F (UndoActionsTest, ClearOfThreeProgramsIsOneUndoStep)
{
    // Direct writes add no history step. That is why canUndo() can be false after the one undo
    // below, while the old names are back.
    for (int index : { 1, 5, 9 })
        library().getProgram (index) = namedProgram ("Keep", "me");

    performTransaction (TransactionNames::clearProgramData,
                        { new InitializeProgramDataAction (1), new InitializeProgramDataAction (5), new InitializeProgramDataAction (9) });

    for (int index : { 1, 5, 9 })
        EXPECT_EQ (library().getProgram (index).getBlock(), ProgramData::getInitialBlock());

    EXPECT_TRUE (undoManager().undo());
    EXPECT_FALSE (undoManager().canUndo());

    for (int index : { 1, 5, 9 })
        EXPECT_EQ (library().getProgram (index).getName(), "Keep        ");
}

TEST_F (UndoActionsTest, TuningDataActionsCarryTheBlockOnly)
{
    // Slot and received scale get different programmers, so the check after the action shows which
    // of the two the slot ended up with.
    library().getTuneScale (2).setInformation ({ "slot", "info" });
    TuneScaleData received;
    received.setSemitone (60, 61);
    received.setInformation ({ "other", "info" });

    // The received entry 60 arrives with semitone 61, but the programmer stays "slot": the action
    // takes the block over and leaves the slot's information.
    performTransaction (TransactionNames::receiveTuneScale, { new SetTuneScaleDataAction (2, received) });
    EXPECT_EQ (library().getTuneScale (2).getSemitone (60), 61);
    EXPECT_EQ (library().getTuneScale (2).getInformation().Programmer, "slot");
    undoManager().undo();
    EXPECT_EQ (library().getTuneScale (2).getBlock(), TuneScaleData::getInitialBlock());

    TuneOctData octave;
    octave.setFractionHigh (11, 0x40);
    performTransaction (TransactionNames::loadTuneOct, { new SetTuneOctDataAction (5, octave) });
    EXPECT_EQ (library().getTuneOct (5).getFractionHigh (11), 0x40);
    undoManager().undo();
    EXPECT_EQ (library().getTuneOct (5).getBlock(), TuneOctData::getInitialBlock());
    undoManager().redo();
    EXPECT_EQ (library().getTuneOct (5).getFractionHigh (11), 0x40);
}

TEST_F (UndoActionsTest, EditActionsRedoIntoTheLibraryAndTheEditBuffer)
{
    auto& scale = CurrentTuneScaleData::getInstance();
    auto entries = scale.getEditBuffer();
    entries[60] = { 62, 0x40, 0 };
    scale.setEditBuffer (entries);
    // The action is told the slot number and nothing else. Its entries come from the edit buffer,
    // which therefore has to be filled before this line.
    performTransaction (TransactionNames::pasteTuneScale, { new SetTuneScaleEditAction (0) });
    EXPECT_EQ (library().getTuneScale (0).getEntry (60), (TuningEntry { 62, 0x40, 0 }));

    undoManager().undo();
    EXPECT_EQ (library().getTuneScale (0).getSemitone (60), 60);
    // With the buffer blanked, the entry found in it after redo() must have been put there by the
    // action and cannot be left over from the paste.
    scale.setEditBuffer ({}); // the editor would reload the slot here

    undoManager().redo();
    EXPECT_EQ (library().getTuneScale (0).getEntry (60), (TuningEntry { 62, 0x40, 0 }));
    EXPECT_EQ (scale.getEditEntry (60), (TuningEntry { 62, 0x40, 0 }));

    auto& octave = CurrentTuneOctData::getInstance();
    auto octaveEntries = octave.getEditBuffer();
    // Octave semitones are signed 7-bit values: 0x7F is 127, and 127 - 128 gives the -1 expected
    // below.
    octaveEntries[1] = { 0x7F, 0, 0 };
    octave.setEditBuffer (octaveEntries);
    performTransaction (TransactionNames::pasteTuneOct, { new SetTuneOctEditAction (3) });
    EXPECT_EQ (library().getTuneOct (3).getRelativeSemitone (1), -1);
    undoManager().undo();
    EXPECT_EQ (library().getTuneOct (3).getBlock(), TuneOctData::getInitialBlock());
}

TEST_F (UndoActionsTest, LibraryActionReplacesEverythingAndUndoesInOneStep)
{
    // One record of each kind is changed, so the checks show that the action carries programs,
    // scales and octaves together.
    LibraryData received;
    received.getProgram (99) = namedProgram ("Last", "Synth");
    received.getTuneScale (5).setSemitone (0, 3);
    received.getTuneOct (0).setSemitone (0, 1);

    performTransaction (TransactionNames::receiveLibrary, { new SetLibraryDataAction (received) });
    EXPECT_EQ (library().getProgram (99).getName(), "Last        ");
    EXPECT_EQ (library().getTuneScale (5).getSemitone (0), 3);
    EXPECT_EQ (library().getTuneOct (0).getSemitone (0), 1);

    undoManager().undo();
    EXPECT_EQ (library().getProgram (99).getBlock(), ProgramData::getInitialBlock());
    // The received program 99 came with the programmer "Synth", so undo has to bring back the old
    // information as well as the old block.
    EXPECT_EQ (library().getProgram (99).getInformation(), ProgramInformation {});
    EXPECT_EQ (library().getTuneScale (5).getSemitone (0), 0);
    EXPECT_EQ (library().getTuneOct (0).getSemitone (0), 0);
    EXPECT_FALSE (isModified());
}

TEST_F (UndoActionsTest, OutOfRangeSlotsChangeOnlyTheFallbackRecords)
{
    // auto drops the reference, so this is a full copy of the library and later writes cannot
    // reach it.
    const auto before = library();
    // The capture ends before the checks below, so that the message of a failing check is printed
    // and not swallowed.
    testing::internal::CaptureStdout();
    // 120 and 6 lie past the last slot, -1 before the first. The number is reported on standard
    // output and the library's programs keep their blocks.
    performTransaction (TransactionNames::pasteProgramData, { new SetProgramDataAction (120, namedProgram ("Lost", "x")) });
    performTransaction (TransactionNames::loadTuneScale, { new SetTuneScaleDataAction (6, TuneScaleData()) });
    performTransaction (TransactionNames::loadTuneOct, { new SetTuneOctDataAction (-1, TuneOctData()) });
    const auto output = testing::internal::GetCapturedStdout();

    EXPECT_NE (output.find ("Program Number Error: 120\n"), std::string::npos);
    EXPECT_NE (output.find ("Tune Scale Number Error: 6\n"), std::string::npos);
    EXPECT_NE (output.find ("Tune Oct Number Error: -1\n"), std::string::npos);

    for (int i = 0; i < LibraryData::numPrograms; ++i)
        EXPECT_EQ (library().getProgram (i).getBlock(), before.getProgram (i).getBlock());
}

TEST_F (UndoActionsTest, SizesInUnits)
{
    const ProgramData program;
    // These actions are asked for their size and never performed. They live on the stack, so they
    // must not be handed to the undo manager, which deletes what it is given.
    SetProgramDataAction setProgram (0, program);
    SetProgramNameAction setName (0, "a", program);
    SetProgramTuningAction setTuning (0, 1, program);
    InitializeProgramDataAction initialise (0);
    SetTuneScaleDataAction setScale (0, TuneScaleData());
    SetTuneOctDataAction setOctave (0, TuneOctData());
    SetTuneScaleEditAction editScale (0);
    SetTuneOctEditAction editOctave (0);
    SetLibraryDataAction setLibrary (library());

    // The undo manager adds these units up to decide when old transactions go, so changing a size
    // changes how many steps the history can hold. The figure for a whole library is the one the
    // next test multiplies by 20.
    const std::pair<juce::UndoableAction*, int> expected[] = {
        { &setProgram, 996 }, { &setName, 520 }, { &setTuning, 502 }, { &initialise, 500 }, { &setScale, 868 },
        { &setOctave, 180 }, { &editScale, 820 }, { &editOctave, 128 }, { &setLibrary, 107504 },
    };

    for (const auto& [action, units] : expected)
        EXPECT_EQ (action->getSizeInUnits(), units);
}

TEST_F (UndoActionsTest, TwentyLibraryTransactionsAreKeptAndATwentyFirstDropsTheOldest)
{
    // Leaves the names "Gen 1" to "Gen 20" behind in turn, one transaction for each, which makes
    // the state reached by undoing easy to tell.
    for (int i = 1; i <= 20; ++i)
    {
        LibraryData received;
        received.getProgram (0).setName ("Gen " + juce::String (i));
        performTransaction (TransactionNames::receiveLibrary, { new SetLibraryDataAction (received) });
    }

    // 20 * 107504 = 2150080 units. The sum also shows that nothing else was in the history when
    // the test began.
    EXPECT_EQ (undoManager().getNumberOfUnitsTakenUpByStoredCommands(), 20 * 107504);

    LibraryData last;
    // The 21st transaction goes in and the first goes out, so the total stays the same.
    performTransaction (TransactionNames::receiveLibrary, { new SetLibraryDataAction (last) });
    EXPECT_EQ (undoManager().getNumberOfUnitsTakenUpByStoredCommands(), 20 * 107504);

    int steps = 0;
    // undo() returns false once the history is used up. Transactions 21 down to 2 can be undone,
    // which makes 20 steps; the first is gone, so its result "Gen 1" stays.
    while (undoManager().undo())
        ++steps;

    EXPECT_EQ (steps, 20);
    EXPECT_EQ (library().getProgram (0).getName(), "Gen 1       "); // the state before the second one
}

TEST_F (UndoActionsTest, ChangesWithinOneTurnGiveOneDataChanged)
{
    // Two observers, to show that both hear of a change and that neither is called once per
    // action.
    struct Counter : data::DataChangeObserver
    {
        void dataChanged() override { ++count; }
        int count = 0;
    } first, second;

    auto& broadcaster = data::DataChangeBroadcaster::getInstance();
    broadcaster.addListener (&first);
    broadcaster.addListener (&second);
    // Notifications arrive through the message loop. Those still queued from earlier work are
    // delivered first, so that the counts start from zero.
    ASSERT_TRUE (test::deliverPendingMessages());
    first.count = second.count = 0;

    // Two actions performed, the same two undone and two direct notifications come before the next
    // delivery, and both observers are called once for the lot.
    performTransaction (TransactionNames::clearProgramData, { new InitializeProgramDataAction (0), new InitializeProgramDataAction (1) });
    undoManager().undo();
    broadcaster.notifyDataChanged();
    broadcaster.notifyDataChanged();
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (first.count, 1);
    EXPECT_EQ (second.count, 1);

    // A change made after the delivery is announced anew, which takes the count from 1 to 2.
    undoManager().redo();
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (first.count, 2);

    // The counters live on the stack and the broadcaster outlives them, so they have to be taken
    // off before the test returns.
    broadcaster.removeListener (&first);
    broadcaster.removeListener (&second);
}
