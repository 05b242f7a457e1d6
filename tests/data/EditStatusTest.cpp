/*
 * Checks when three shared status objects (modified flag, last saved file, program selection)
 * notify their listeners. A Recorder is attached to all three before each test and collects what
 * arrives once the message loop runs, so every expectation follows a loop run. Calls made within
 * one turn merge into one notification, and the tests put loop runs between calls where that
 * merging must not hide a second one.
 */
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/status/SelectedProgramStatus.h"

#include "support/MessageLoop.h"
#include "support/SharedStateReset.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Recorder : application::DataEditStatusListener,
                  application::LastSavedFileStatusListener,
                  ui::SelectedProgramStatusObserver
{
    // The values are kept in order, not just counted, because the tests check which state was
    // reported.
    void dataEditStatusChanged (const bool& modified) override { modifiedValues.push_back (modified); }
    void lastSavedFileChanged (const juce::String& path) override { paths.add (path); }
    void selectedProgramsChanged() override { ++selectionChanges; }

    std::vector<bool> modifiedValues;
    juce::StringArray paths;
    int selectionChanges = 0;
};

class EditStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The status objects outlive the fixture, so the reset in TearDown must drop these
        // pointers before recorder is destroyed.
        application::DataEditStatus::getInstance().addListener (&recorder);
        application::LastSavedFileStatus::getInstance().addListener (&recorder);
        ui::SelectedProgramStatus::getInstance().addListener (&recorder);
    }

    // The recorder goes with the fixture.
    void TearDown() override { test::SharedStateReset::resetAll(); }

    Recorder recorder;
};
} // namespace

TEST_F (EditStatusTest, ModifiedNotifiesOncePerTurnWithTheValueCurrentThen)
{
    auto& status = application::DataEditStatus::getInstance();
    status.setModified (true);
    status.setModified (true);
    test::runMessageLoopFor (50);
    EXPECT_EQ (recorder.modifiedValues, std::vector<bool> { true });

    status.setModified (false);
    status.setModified (true);
    status.setModified (false);
    test::runMessageLoopFor (50);
    // Three changes in one turn add a single entry, the final false; the true in between is not
    // reported.
    EXPECT_EQ (recorder.modifiedValues, (std::vector<bool> { true, false }));
    EXPECT_FALSE (status.isModified());
}

TEST_F (EditStatusTest, LastSavedFileNotifiesOnlyForADifferentPath)
{
    auto& status = application::LastSavedFileStatus::getInstance();
    EXPECT_FALSE (status.hasLastSavedFile());

    status.setLastSavedFile ("/home/me/a.tsrnlib");
    test::runMessageLoopFor (50);
    status.setLastSavedFile ("/home/me/a.tsrnlib");
    // The loop runs after each call, so the single path below means the equal path was ignored,
    // not merged.
    test::runMessageLoopFor (50);

    EXPECT_EQ (recorder.paths, juce::StringArray { "/home/me/a.tsrnlib" });
    EXPECT_TRUE (status.hasLastSavedFile());
}

TEST_F (EditStatusTest, SelectionStartsOnProgramZeroAndNotifiesEvenForAnEqualList)
{
    auto& status = ui::SelectedProgramStatus::getInstance();
    // The initial state is one selected program, index 0, not an empty selection.
    EXPECT_EQ (status.getNumSelected(), 1);
    EXPECT_EQ (status.getSelected (0), 0);

    status.setSelectedPrograms ({ 3, 7, 9 });
    test::runMessageLoopFor (50);
    status.setSelectedPrograms ({ 3, 7, 9 });
    test::runMessageLoopFor (50);

    // Unlike the file path, an equal list is not filtered out: two turns with the same selection
    // give two notifications.
    EXPECT_EQ (recorder.selectionChanges, 2);
    EXPECT_EQ (status.getNumSelected(), 3);
    EXPECT_EQ (status.getSelected (2), 9);
}
