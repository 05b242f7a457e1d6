/*
 * Drives FileAccessProcessor with real files in a temporary folder and checks what each operation
 * does to the library and to the state around it: last saved file, modified flag and undo history.
 * Saving or opening a library updates the file name and clears the flag, and opening also empties
 * the history. Loading a single program or tuning is an undoable step instead. The tests write to
 * the shared library directly to prepare it, so they set the flag by hand where it matters.
 */
#include "FileTestSupport.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "support/ToneDrafterTestFile.h"

#include "application/FileAccessProcessor.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "file/io/FileResultCodes.h"
#include "file/presets/PresetFileReader.h"
#include "file/library/ProgramFileWriter.h"
#include "file/library/TuneScaleFileReader.h"
#include "file/library/TuneScaleFileWriter.h"

#include <gtest/gtest.h>

namespace
{
using namespace x48061_file;
using test::FileTestSupport;
using x48061_application::FileAccessProcessor;

class FileAccessProcessorTest : public ::testing::Test
{
protected:
    // The singletons keep what earlier tests left in them. Library, history, flag and file name
    // are all put back, as the tests check each of them.
    void SetUp() override
    {
        library().initialise();
        undo().clearUndoHistory();
        edit().setModified (false);
        saved().setLastSavedFile ({});
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static application::ApplicationUndoManager& undo() { return application::ApplicationUndoManager::getInstance(); }
    static application::DataEditStatus& edit() { return application::DataEditStatus::getInstance(); }
    static application::LastSavedFileStatus& saved() { return application::LastSavedFileStatus::getInstance(); }

    test::TemporaryFolder folder;
    FileAccessProcessor processor;
};

TEST_F (FileAccessProcessorTest, SaveAndOpenKeepStatusAndHistory)
{
    library().getProgram (3).setName ("Saved");
    const auto file = folder.getFile ("library.tsrnlib");
    // Set by hand, because the direct rename above is not an undoable action and the save must be
    // seen to clear the flag.
    edit().setModified (true);

    ASSERT_EQ (processor.saveLibrary (file), writeNoError);
    EXPECT_EQ (saved().getLastSavedFile(), file.getFullPathName());
    EXPECT_FALSE (edit().isModified());

    // A failed save changes nothing.
    edit().setModified (true);
    // The folder "missing" does not exist, so the file cannot be opened for writing. Name and flag
    // must stay as they were, or unsaved work would look saved.
    EXPECT_EQ (processor.saveLibrary (folder.getFile ("missing/x.tsrnlib")), writeErrorOpenFile);
    EXPECT_EQ (saved().getLastSavedFile(), file.getFullPathName());
    EXPECT_TRUE (edit().isModified());

    // Loading a program is undoable; opening the library drops that history.
    const auto programFile = folder.getFile ("p.tsrnprog");
    x48061_data::ProgramData program;
    program.setName ("Loaded");
    ASSERT_EQ (ProgramFileWriter (&program).write (programFile), writeNoError);
    ASSERT_EQ (processor.loadProgram (programFile, 3), readNoError);
    EXPECT_EQ (library().getProgram (3).getName(), "Loaded      ");
    EXPECT_EQ (undo().getUndoDescription(), "LoadProgram");
    ASSERT_TRUE (undo().undo());
    EXPECT_EQ (library().getProgram (3).getName(), "Saved       ");
    // Loaded once more so that program 3 differs from the library file and the history holds a
    // step; both are needed for the checks after opening.
    ASSERT_EQ (processor.loadProgram (programFile, 3), readNoError);

    // Emptied so that the name found afterwards can only come from openLibrary().
    saved().setLastSavedFile ({});
    ASSERT_EQ (processor.openLibrary (file), readNoError);
    EXPECT_EQ (library().getProgram (3).getName(), "Saved       ");
    EXPECT_EQ (saved().getLastSavedFile(), file.getFullPathName());
    EXPECT_FALSE (edit().isModified());
    EXPECT_FALSE (undo().canUndo());

    // A failed open leaves everything as it was.
    library().getProgram (3).setName ("Unsaved");
    EXPECT_EQ (processor.openLibrary (programFile.getSiblingFile ("none.tsrnlib")), readErrorOpenFile);
    EXPECT_EQ (library().getProgram (3).getName(), "Unsaved     ");
}

TEST_F (FileAccessProcessorTest, TuningLoadsAreUndoableAndKeepTheSlotInformation)
{
    x48061_data::TuneScaleData scale;
    scale.setEntry (60, { 61, 5, 6 });
    scale.setInformation ({ "someone", "a scale" });
    const auto file = folder.getFile ("s.tsrntuns");
    ASSERT_EQ (TuneScaleFileWriter (&scale).write (file), writeNoError);

    // The file names "someone" as programmer and the slot "slot". Loading takes the block and must
    // leave the slot's own information.
    library().getTuneScale (2).setInformation ({ "slot", "" });
    ASSERT_EQ (processor.loadTuneScale (file, 2), readNoError);
    EXPECT_EQ (library().getTuneScale (2).getBlock(), scale.getBlock());
    EXPECT_EQ (library().getTuneScale (2).getInformation().Programmer, "slot");
    EXPECT_EQ (undo().getUndoDescription(), "LoadTuneScale");
    // The file holds a scale and no octave tuning, so reading it as one fails with a code of its
    // own.
    EXPECT_EQ (processor.loadTuneOct (file, 2), readErrorTuneOctDataMissing);

    ASSERT_EQ (processor.saveTuneScale (folder.getFile ("again.tsrntuns"), 2), writeNoError);
    x48061_data::TuneScaleData again;
    ASSERT_EQ (TuneScaleFileReader (&again).read (folder.getFile ("again.tsrntuns")), readNoError);
    // Blocks are compared without the information, which in the new file belongs to the slot and
    // not to the scale first written.
    EXPECT_EQ (again.getBlock(), scale.getBlock());
}

TEST_F (FileAccessProcessorTest, MakePresetFileDropsProgramInformation)
{
    // Program information is personal to the library's owner, so the pack must come out with empty
    // information while the program keeps its name.
    library().getProgram (0).setInformation ({ "me", "secret" });
    library().getProgram (0).setName ("Shared");
    const auto file = folder.getFile ("made.tsrnpreset");
    ASSERT_EQ (processor.makePresetFile (file, { "Made", "Made", "Me", "", "", "", 2, 100 }), writeNoError);

    x48061_data::PresetData pack;
    ASSERT_EQ (PresetFileReader (&pack).read (file), readNoError);
    EXPECT_EQ (pack.getProgram (0).getName(), "Shared      ");
    EXPECT_EQ (pack.getProgram (0).getInformation(), x48061_data::ProgramInformation());
    EXPECT_EQ (pack.getInformation().Version, 2);
}

TEST_F (FileAccessProcessorTest, ToneDrafterImportGivesAnUntitledUnmodifiedLibrary)
{
    const auto file = folder.getFile ("all.tsrne_all");
    FileTestSupport::writeFile (file, test::ToneDrafterTestFile::build());

    // File name, scale entry and flag are all given values that the import has to replace; in
    // their initial state the checks below would prove nothing.
    saved().setLastSavedFile ("/somewhere/old.tsrnlib");
    library().getTuneScale (0).setEntry (0, { 5, 5, 5 });
    edit().setModified (true);

    ASSERT_EQ (processor.importToneDrafterFile (file), readNoError);
    EXPECT_EQ (library().getProgram (99).getBlock()[0], 100);
    // The import replaces the whole library: the entry set above is gone and the scale is back at
    // its initial block.
    EXPECT_EQ (library().getTuneScale (0).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    // The imported file is not a library file, so no name is kept that a later save could write
    // over.
    EXPECT_TRUE (saved().getLastSavedFile().isEmpty());
    EXPECT_FALSE (edit().isModified());
    EXPECT_FALSE (undo().canUndo());
    // Lets queued messages run while the fixture's folder and processor still exist.
    test::runMessageLoopFor (50);
}
} // namespace
