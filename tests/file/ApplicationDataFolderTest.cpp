/*
 * Checks that the data folder lies below the test run's temporary home, and that an override
 * replaces it until an empty one is set.
 */
#include "file/io/ApplicationDataFolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace
{
juce::File usersOwnHome()
{
    // The account database is asked because it does not depend on the HOME variable, which a test
    // run can redirect.
    const auto* account = getpwuid (getuid());
    return account != nullptr ? juce::File (account->pw_dir) : juce::File();
}

TEST (ApplicationDataFolderTest, TestsNeverReachTheUsersOwnFolder)
{
    // Without any redirection of its own, a test sees a folder below the
    // temporary home the test executable set up, not the user's.
    const auto folder = file::ApplicationDataFolder::get();
    const auto home = usersOwnHome();

    EXPECT_TRUE (folder.isAChildOf (juce::File::getSpecialLocation (juce::File::userHomeDirectory)));
    // An empty home would let the next check pass without proving anything, so the test stops
    // here.
    ASSERT_NE (home, juce::File());
    EXPECT_FALSE (folder.isAChildOf (home)) << folder.getFullPathName();
    EXPECT_TRUE (folder.getFullPathName().endsWith ("VELM/VELM tessarine Patchbook"));
}

TEST (ApplicationDataFolderTest, AnOverrideRedirectsAndAnEmptyOneRestores)
{
    const auto usual = file::ApplicationDataFolder::get();
    const auto elsewhere = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("patchbook-data");

    file::ApplicationDataFolder::setOverride (elsewhere);
    EXPECT_EQ (file::ApplicationDataFolder::get(), elsewhere);

    file::ApplicationDataFolder::setOverride ({});
    EXPECT_EQ (file::ApplicationDataFolder::get(), usual);
}
} // namespace
