/*
 * Runs the open, save, save-as, quit and single-program load flows against real files, then checks
 * what is left on disk and in memory. A test sets the file picker's answer and the replies to
 * expected dialogs before it starts the flow, because the flow returns only after its dialogs are
 * answered. The program name in slot 0 tells whose content a file or the open library holds, so
 * each writer uses a name of its own.
 */
#include "FileFlowsFixture.h"
#include "support/ZipEntryDamage.h"

#include "file/io/FileErrorMessages.h"
#include "file/io/FileLock.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/ProgramFileWriter.h"

#include <sys/stat.h>

namespace
{
/** Files that another program changed, damaged or put in the way, met by
    the file flows as the File menu runs them. */
class FileIntegrityFlowsTest : public test::FileFlowsFixture
{
protected:
    static juce::String firstProgramName() { return library().getProgram (0).getName().trimEnd(); }

    // Reads into a fresh LibraryData, so the answer comes from the disk and not from the open
    // library. A failed read is recorded as a test failure but does not stop the test.
    static juce::String firstProgramNameIn (const juce::File& file)
    {
        x48061_data::LibraryData read;
        EXPECT_EQ (x48061_file::LibraryFileReader (&read).read (file), x48061_file::readNoError) << file.getFullPathName();
        return read.getProgram (0).getName().trimEnd();
    }

    // Button 1 replaces the file; 2 and 3 (No and Cancel) keep it. The text names mine.tsrnlib, so
    // the question fits only the file from openAndChange().
    static test::DialogScript::Answer changedQuestion (int button)
    {
        return { "Confirm", "mine.tsrnlib was changed by another program since it was opened or saved. Replace it with this library?", button };
    }

    /** Opens mine.tsrnlib and changes the library. */
    juce::File openAndChange()
    {
        openWindow();
        const auto mine = writeLibraryFile ("mine.tsrnlib", "OnDisk");
        picker.willAnswer (mine);
        EXPECT_TRUE (flows.open());
        // From here memory says "Mine" and the disk says "OnDisk", which lets later checks tell
        // whether a save reached the file.
        renameProgram (0, "Mine");
        EXPECT_TRUE (titleBecomes ("mine.tsrnlib*"));
        return mine;
    }
};

TEST_F (FileIntegrityFlowsTest, SavingOverAFileChangedByAnotherProgramAsksFirst)
{
    const auto mine = openAndChange();
    // Plays the other program: the file is rewritten without the open library taking part.
    writeLibraryFile ("mine.tsrnlib", "Elsewhere");

    // The second round also shows that a refusal does not make the changed file count as known:
    // the next save asks again.
    for (const auto button : { 2, 3 })
    {
        SCOPED_TRACE (button);
        const test::DialogScript dialogs ({ changedQuestion (button) });
        EXPECT_FALSE (flows.save());
        EXPECT_TRUE (dialogs.isDone());
        EXPECT_EQ (firstProgramNameIn (mine), "Elsewhere") << "No and Cancel leave the file as it is";
        EXPECT_TRUE (isModified());
        EXPECT_TRUE (titleBecomes ("mine.tsrnlib*"));
    }

    // The question about unsaved changes saves through the same question:
    // keeping the other program's file stops the quit.
    {
        // Button 1 of the first question chooses to save, which raises the second; button 2 there
        // refuses, so the save fails and no quit is requested.
        const test::DialogScript dialogs ({ discardQuestion (1), changedQuestion (2) });
        EXPECT_FALSE (flows.quit());
        EXPECT_TRUE (dialogs.isDone());
        EXPECT_EQ (quitRequests, 0);
    }

    {
        const test::DialogScript dialogs ({ changedQuestion (1) });
        EXPECT_TRUE (flows.save());
        EXPECT_TRUE (dialogs.isDone());
    }

    EXPECT_EQ (firstProgramNameIn (mine), "Mine");
    EXPECT_FALSE (isModified());
    EXPECT_TRUE (titleBecomes ("mine.tsrnlib"));

    // What the library wrote itself is no change by another program.
    renameProgram (0, "Again");
    // Closes any dialog that does appear, so that an unwanted question shows up in hasActed()
    // instead of blocking the test.
    const test::ModalDialogDriver noQuestion ([] (juce::ResizableWindow& dialog) { dialog.exitModalState (0); });
    EXPECT_TRUE (flows.save());
    EXPECT_FALSE (noQuestion.hasActed());
    EXPECT_EQ (firstProgramNameIn (mine), "Again");
}

TEST_F (FileIntegrityFlowsTest, AFileTouchedWithoutChangeOrSavedAsAnotherFileIsNotAskedAbout)
{
    const auto mine = openAndChange();
    const test::ModalDialogDriver noQuestion ([] (juce::ResizableWindow& dialog) { dialog.exitModalState (0); });

    // Save As to another file: the library's own file is not replaced.
    picker.willAnswer (folder.getFile ("copy.tsrnlib"));
    // The target is a different path from the opened file, so the copy gets "Mine" while the
    // opened file keeps "OnDisk".
    EXPECT_TRUE (flows.saveAs());
    EXPECT_FALSE (noQuestion.hasActed());
    EXPECT_EQ (firstProgramNameIn (folder.getFile ("copy.tsrnlib")), "Mine");
    EXPECT_EQ (firstProgramNameIn (mine), "OnDisk");
}

TEST_F (FileIntegrityFlowsTest, ASaveWhileAnotherProgramHoldsTheFilesLockLeavesTheFile)
{
    const auto mine = openAndChange();

    {
        // The lock lasts until the end of this block. Without it the save would simply succeed,
        // hence the assertion that it is held.
        const file::FileLock otherProgram (mine, file::FileLock::Wait::never);
        ASSERT_TRUE (otherProgram.isHeld());

        // The file itself is unchanged since it was opened, so the only dialog is the write error,
        // not the question about another program.
        const test::DialogScript dialogs ({ fileErrorAlert (x48061_file::FileErrorMessages::getWriteErrorMessage (x48061_file::writeErrorOpenFile), mine) });
        EXPECT_FALSE (flows.save());
        EXPECT_TRUE (dialogs.isDone());
        EXPECT_EQ (firstProgramNameIn (mine), "OnDisk");
        EXPECT_TRUE (isModified());
    }

    // With the lock released the same save goes through, so the failed attempt left nothing behind
    // that blocks a retry.
    EXPECT_TRUE (flows.save());
    EXPECT_EQ (firstProgramNameIn (mine), "Mine");
}

TEST_F (FileIntegrityFlowsTest, ADamagedFileIsOpenedOnlyWhenTheUserSaysSo)
{
    openWindow();
    const auto damaged = writeLibraryFile ("damaged.tsrnlib", "Damaged");
    // Two parts are damaged so that the question has to list both, separated by a comma. The
    // program name stays readable, which the check after opening anyway relies on.
    ASSERT_TRUE (test::ZipEntryDamage::flipChecksumBit (damaged, "Prog_000.prog_bin"));
    ASSERT_TRUE (test::ZipEntryDamage::flipChecksumBit (damaged, "TunS_002.TunS_info"));
    const test::DialogScript::Answer question {
        "Confirm",
        "damaged.tsrnlib is damaged: the checksums of these parts do not match, so they may not hold what was saved: "
        "Prog_000.prog_bin, TunS_002.TunS_info. Open it anyway?",
        3
    };

    // No (the second button shown; Escape gives the same) opens nothing and reports nothing more.
    picker.willAnswer (damaged);
    {
        const test::DialogScript dialogs ({ question });
        EXPECT_FALSE (flows.open());
        EXPECT_TRUE (dialogs.isDone());
    }
    // The refused file must not have reached the open library, not even in part of its first
    // program.
    EXPECT_NE (firstProgramName(), "Damaged");

    picker.willAnswer (damaged);
    {
        // Same text, other reply: 3 declines and 1 opens the file.
        auto yes = question;
        yes.button = 1;
        const test::DialogScript dialogs ({ yes });
        EXPECT_TRUE (flows.open());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_EQ (firstProgramName(), "Damaged");
    EXPECT_TRUE (titleBecomes ("damaged.tsrnlib"));

    // A single program goes the same road.
    const x48061_data::ProgramData program;
    const auto programFile = folder.getFile ("one.tsrnprog");
    ASSERT_EQ (x48061_file::ProgramFileWriter (&program).write (programFile), x48061_file::writeNoError);
    ASSERT_TRUE (test::ZipEntryDamage::flipChecksumBit (programFile, "Prog_000.prog_info"));
    // The loaded program goes to the selected slot; slot 0 is the one that firstProgramName()
    // reads.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    picker.willAnswer (programFile);
    {
        const test::DialogScript dialogs ({ { "Confirm",
                                              "one.tsrnprog is damaged: the checksums of these parts do not match, so they may not hold "
                                              "what was saved: Prog_000.prog_info. Open it anyway?",
                                              1 } });
        EXPECT_TRUE (flows.loadSingleProgram());
        EXPECT_TRUE (dialogs.isDone());
    }
    // Slot 0 held "Damaged" until now, so the default program's name shows that the load replaced
    // it.
    EXPECT_EQ (firstProgramName(), program.getName().trimEnd());
}

TEST_F (FileIntegrityFlowsTest, AFifoIsNamedAsAFileThatCannotBeOpened)
{
    openWindow();
    const auto queue = folder.getFile ("queue.tsrnlib");
    // Opening a FIFO for reading normally waits for a writer, and none exists here, so a flow that
    // tried it would hang. Mode 0600 gives the owner access, so the refusal is not a matter of
    // permissions.
    ASSERT_EQ (::mkfifo (queue.getFullPathName().toRawUTF8(), 0600), 0);

    picker.willAnswer (queue);
    const test::DialogScript dialogs ({ fileErrorAlert ("Failed to open the file.", queue) });
    EXPECT_FALSE (flows.open());
    EXPECT_TRUE (dialogs.isDone());
}
} // namespace
