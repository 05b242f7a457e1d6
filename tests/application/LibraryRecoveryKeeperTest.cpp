/*
 * Checks when the recovery copy of the library is written and when it is removed. Most tests
 * create a keeper, rename a program through the undo manager and then look at the files on disk,
 * reading the copy back to compare names. Library, undo history, edit status and last saved path
 * are shared by the whole process, so they are reset before each test.
 */
#include "PreferencesTestFolder.h"

#include "application/LibraryRecoveryKeeper.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/actions/SetProgramNameAction.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryRecoveryCopy.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
using x48061_file::LibraryRecoveryCopy;

/** The keeper against the real undo manager, edit status and files in a
    temporary application-data folder; a short delay stands in for the
    application's, so the tests wait for the copy by pumping the loop. */
class LibraryRecoveryKeeperTest : public ::testing::Test
{
protected:
    static constexpr int shortDelayMs = 50;

    // Starts each test from an unmodified library with a known path. The history is cleared before
    // the status is set, so that the status has the last word.
    void SetUp() override
    {
        library().initialise();
        undoManager().clearUndoHistory();
        application::DataEditStatus::getInstance().setModified (false);
        application::LastSavedFileStatus::getInstance().setLastSavedFile ("/home/me/Live Set.tsrnlib");
    }

    void TearDown() override
    {
        undoManager().clearUndoHistory();
        application::DataEditStatus::getInstance().setModified (false);
        application::LastSavedFileStatus::getInstance().setLastSavedFile ({});
        test::deliverPendingMessages();
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static application::ApplicationUndoManager& undoManager() { return application::ApplicationUndoManager::getInstance(); }

    static void rename (int program, const juce::String& name)
    {
        // Each renaming gets a transaction of its own, so that one undo takes back exactly one
        // name.
        undoManager().beginNewTransaction ("PasteProgramName");
        undoManager().perform (new x48061_action::SetProgramNameAction (program, name, library().getProgram (program)));
    }

    // Reads the copy into a separate library, leaving the shared one untouched. Any read failure
    // gives "(no copy)", which is none of the expected names, so a wait for a name goes on until a
    // readable copy holds it. Padding after the name is cut off before comparing.
    static juce::String copiedName (int program)
    {
        x48061_data::LibraryData read;

        if (x48061_file::LibraryFileReader (&read).read (LibraryRecoveryCopy::getLibraryFile()) != x48061_file::readNoError)
            return "(no copy)";

        return read.getProgram (program).getName().trimEnd();
    }

    static bool copyExists() { return LibraryRecoveryCopy::getLibraryFile().existsAsFile(); }

    test::PreferencesTestFolder dataFolder;
};

TEST_F (LibraryRecoveryKeeperTest, AChangeReachesTheCopyWithTheLibrarysPath)
{
    x48061_application::LibraryRecoveryKeeper keeper (shortDelayMs);
    rename (7, "Changed");

    ASSERT_TRUE (test::runMessageLoopUntil ([] { return copyExists(); }));
    EXPECT_EQ (copiedName (7), "Changed");
    EXPECT_EQ (LibraryRecoveryCopy::getPathFile().loadFileAsString(), "/home/me/Live Set.tsrnlib");

    rename (7, "Again");
    EXPECT_TRUE (test::runMessageLoopUntil ([] { return copiedName (7) == "Again"; })) << "every later change follows";
}

TEST_F (LibraryRecoveryKeeperTest, TheCopyGoesOnceTheLibraryIsUnmodified)
{
    x48061_application::LibraryRecoveryKeeper keeper (shortDelayMs);

    const struct
    {
        const char* name;
        std::function<void()> makeUnmodified;
    } cases[] = {
        { "saved, opened or new", [] { application::DataEditStatus::getInstance().setModified (false); } },
        { "undone back to the saved state", [] { undoManager().undo(); } },
    };

    // Both rounds run under the same keeper, so the second also shows that a copy comes back after
    // it was removed once. The wait for the copy has to come first: without it, its absence would
    // prove nothing.
    for (const auto& c : cases)
    {
        rename (3, "Unsaved");
        ASSERT_TRUE (test::runMessageLoopUntil ([] { return copyExists(); })) << c.name;

        c.makeUnmodified();
        EXPECT_TRUE (test::runMessageLoopUntil ([] { return ! copyExists(); })) << c.name;
        EXPECT_FALSE (LibraryRecoveryCopy::getPathFile().exists()) << c.name;
    }
}

TEST_F (LibraryRecoveryKeeperTest, UpdateNowWritesAtOnceAndDiscardKeepsNoCopy)
{
    // The application's own delay: only updateNow can have written it.
    x48061_application::LibraryRecoveryKeeper keeper;
    rename (0, "Signalled");
    keeper.updateNow();
    EXPECT_EQ (copiedName (0), "Signalled");

    keeper.discard();
    EXPECT_FALSE (copyExists());

    // After discard, neither a new change nor an explicit update brings the copy back.
    rename (0, "After quit");
    keeper.updateNow();
    EXPECT_FALSE (copyExists()) << "a clean quit keeps no copy";
}

TEST_F (LibraryRecoveryKeeperTest, AnUnmodifiedLibraryAtTheStartRemovesAStaleCopy)
{
    ASSERT_EQ (LibraryRecoveryCopy::write (library(), {}), x48061_file::writeNoError);
    x48061_application::LibraryRecoveryKeeper keeper (shortDelayMs);
    // No message loop runs in between, so the constructor itself has to remove the copy.
    EXPECT_FALSE (copyExists());
}
} // namespace
