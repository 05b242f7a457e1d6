/*
 * Tests the question that offers to restore a library from its recovery copy. A test writes a
 * copy, then calls offer() while a dialog driver answers with a key press. The outcome is read
 * from offer()'s result, from the shared library, modified flag and last saved file, and from
 * whether the copy can still be found. These shared objects are reset both before and after a
 * test.
 */
#include "GuiTestSupport.h"

#include "application/PreferencesTestFolder.h"
#include "application/gui/LibraryRecoveryQuestion.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryRecoveryCopy.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

#include <gtest/gtest.h>

namespace
{
using x48061_application::LibraryRecoveryQuestion;
using x48061_file::LibraryRecoveryCopy;

class LibraryRecoveryQuestionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library().initialise();
        application::DataEditStatus::getInstance().setModified (false);
        application::LastSavedFileStatus::getInstance().setLastSavedFile ({});
    }

    void TearDown() override
    {
        library().initialise();
        application::DataEditStatus::getInstance().setModified (false);
        application::LastSavedFileStatus::getInstance().setLastSavedFile ({});
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }

    // Writes from a separate library object, so the name "Unsaved" can reach the shared library
    // through a restore alone. A failed ASSERT here leaves just this function; the calling test
    // goes on.
    static void writeCopy (const juce::String& libraryPath)
    {
        x48061_data::LibraryData unsaved;
        unsaved.getProgram (9).setName ("Unsaved");
        ASSERT_EQ (LibraryRecoveryCopy::write (unsaved, libraryPath), x48061_file::writeNoError);
    }

    /** Offers the copy and answers the question with a key. */
    bool offerAndPress (int keyCode, juce::String& title, juce::String& message)
    {
        // The driver has to exist before offer() is called, because the question is answered while
        // that call is still running.
        const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            // The texts are read before the key is pressed, since the key closes the dialog that
            // holds them.
            auto& question = test::contentOf<AlertDialogComponent> (window);
            title = window.getName();
            message = question.getMessageBox().getText();
            test::pressKey (question, juce::KeyPress (keyCode));
        });

        return LibraryRecoveryQuestion::offer();
    }

    // The tests compare English texts, so the language is fixed. As members, it and the folder are
    // in place before SetUp() and last until after TearDown().
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
    test::PreferencesTestFolder dataFolder;
};

TEST_F (LibraryRecoveryQuestionTest, TheQuestionNamesTheMomentOfTheCopy)
{
    // juce::Time counts months from 0, so 11 is December and the text shows 2026-12-31.
    const juce::Time moment (2026, 11, 31, 17, 42, 5);
    EXPECT_EQ (LibraryRecoveryQuestion::getTitle(), "Recovery");
    EXPECT_EQ (LibraryRecoveryQuestion::makeMessage (moment),
               "tessarine Patchbook did not close properly. Restore the unsaved library from 2026-12-31 17:42:05?");
}

TEST_F (LibraryRecoveryQuestionTest, ReturnRestoresTheLibraryModifiedUnderItsFilesTitle)
{
    // The copy is kept after a restore, so the second turn writes with the first copy still there;
    // the path check below tells which one was restored.
    for (const juce::String path : { "/home/me/Live Set.tsrnlib", "" })
    {
        writeCopy (path);
        application::ApplicationUndoManager::getInstance().beginNewTransaction ("Earlier");
        juce::String title, message;

        EXPECT_TRUE (offerAndPress (juce::KeyPress::returnKey, title, message)) << path;
        EXPECT_EQ (title, "Recovery");
        // The rest of the message holds the time at which the copy was written, which the test
        // does not know.
        EXPECT_TRUE (message.startsWith ("tessarine Patchbook did not close properly. Restore the unsaved library from ")) << message;

        EXPECT_EQ (library().getProgram (9).getName().trimEnd(), "Unsaved");
        EXPECT_TRUE (application::DataEditStatus::getInstance().isModified()) << path;
        EXPECT_EQ (application::LastSavedFileStatus::getInstance().getLastSavedFile(), path);
        EXPECT_FALSE (application::ApplicationUndoManager::getInstance().canUndo());
        EXPECT_TRUE (LibraryRecoveryCopy::find().has_value()) << "kept until the library is saved or discarded";
    }
}

TEST_F (LibraryRecoveryQuestionTest, EscapeDiscardsTheCopyAndLeavesTheLibrary)
{
    writeCopy ("/home/me/Live Set.tsrnlib");
    juce::String title, message;

    EXPECT_FALSE (offerAndPress (juce::KeyPress::escapeKey, title, message));
    EXPECT_EQ (title, "Recovery");
    EXPECT_FALSE (LibraryRecoveryCopy::find().has_value());
    EXPECT_NE (library().getProgram (9).getName().trimEnd(), "Unsaved");
    EXPECT_FALSE (application::DataEditStatus::getInstance().isModified());
}

TEST_F (LibraryRecoveryQuestionTest, NothingIsAskedWithoutACopy)
{
    bool asked = false;
    const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
    {
        // Closing the dialog lets offer() return if a question does appear, so the test fails
        // instead of hanging.
        asked = true;
        window.exitModalState (0);
    });

    EXPECT_FALSE (LibraryRecoveryQuestion::offer());
    EXPECT_FALSE (asked);
}
} // namespace
