/*
 * Runs DebugModeModel against folders that hold different mixes of marker files and checks which
 * modes come out on. Each case gets its own preferences folder, creates its markers there and only
 * then asks for a new model.
 */
#include "PreferencesTestFolder.h"

#include "application/DebugModeModel.h"

#include <gtest/gtest.h>

namespace
{
using x48061_application::DebugModeModel;

TEST (DebugModeModelTest, OnlyRegularMarkerFilesSwitchModesOn)
{
    struct Case
    {
        bool debugIsFile, debugIsFolder, developerIsFile;
    };

    for (const auto& c : { Case { false, false, false }, Case { true, false, false }, Case { false, true, false },
                           Case { false, true, true }, Case { true, false, true } })
    {
        test::PreferencesTestFolder folder;

        const auto debugMarker = folder.getFolder().getChildFile ("DebugMode.txt");
        // The left side short-circuits, so a marker is created only when the case asks for it.
        ASSERT_TRUE (! c.debugIsFile || debugMarker.replaceWithText ("anything"));
        ASSERT_TRUE (! c.debugIsFolder || debugMarker.createDirectory());
        ASSERT_TRUE (! c.developerIsFile || folder.getFolder().getChildFile ("DeveloperMode_48061.txt").create());

        // An instance left from an earlier case could still hold that case's modes.
        DebugModeModel::deleteInstance();
        const auto& model = DebugModeModel::getInstance();

        EXPECT_EQ (model.isDebugMode(), c.debugIsFile) << c.debugIsFile << c.debugIsFolder << c.developerIsFile;
        EXPECT_EQ (model.isDeveloperMode(), c.developerIsFile) << c.debugIsFile << c.debugIsFolder << c.developerIsFile;
        DebugModeModel::deleteInstance();
    }
}
} // namespace
