/*
 * Checks that a library written as a recovery copy comes back from find together with the path it
 * belongs to and a time, and that remove takes both files away. The fixture points the application
 * data folder at a temporary folder, so the static functions under test work on files of the
 * test's own. Each test writes first and then looks at the result through find and directly on
 * disk.
 */
#include "data/library/LibraryData.h"
#include "file/io/ApplicationDataFolder.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryRecoveryCopy.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using x48061_file::LibraryRecoveryCopy;

class LibraryRecoveryCopyTest : public ::testing::Test
{
protected:
    // The override is static and outlives the fixture object, so the destructor clears it. The
    // destructor body runs before the folder member is destroyed, so the override is gone before
    // the folder it names.
    LibraryRecoveryCopyTest() { file::ApplicationDataFolder::setOverride (folder.getFolder()); }
    ~LibraryRecoveryCopyTest() override { file::ApplicationDataFolder::setOverride ({}); }

    test::TemporaryFolder folder;
};

TEST_F (LibraryRecoveryCopyTest, TheCopyAndItsLibraryPathLieInTheRecoveryFolder)
{
    EXPECT_EQ (LibraryRecoveryCopy::getLibraryFile(), folder.getFile ("Recovery/Library.tsrnlib"));
    EXPECT_EQ (LibraryRecoveryCopy::getPathFile(), folder.getFile ("Recovery/Library.path"));
    EXPECT_FALSE (LibraryRecoveryCopy::find().has_value()) << "no copy before one is written";
}

TEST_F (LibraryRecoveryCopyTest, AWrittenCopyIsFoundWithItsLibraryAndPath)
{
    const struct
    {
        const char* name;
        juce::String path;
    } cases[] = {
        { "a titled library", "/home/me/Live Set.tsrnlib" },
        { "a path that is not ASCII", juce::String::fromUTF8 ("/home/me/\xe9\x9f\xb3\xe8\x89\xb2.tsrnlib") },
        { "an untitled library", {} },
    };

    // The passes share one folder, so the second and third write replace an existing copy. The
    // untitled case comes last and has to replace a path that is not empty.
    for (const auto& c : cases)
    {
        x48061_data::LibraryData library;
        library.getProgram (41).setName ("Recovered");
        // Two seconds of slack allow for a written time that is rounded down.
        const auto before = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (2);

        ASSERT_EQ (LibraryRecoveryCopy::write (library, c.path), x48061_file::writeNoError) << c.name;
        const auto found = LibraryRecoveryCopy::find();
        ASSERT_TRUE (found.has_value()) << c.name;

        EXPECT_EQ (found->libraryPath, c.path) << c.name;
        EXPECT_GE (found->writtenAt, before) << c.name;
        EXPECT_EQ (LibraryRecoveryCopy::getPathFile().loadFileAsString(), c.path) << c.name << ": UTF-8 text";

        x48061_data::LibraryData read;
        ASSERT_EQ (x48061_file::LibraryFileReader (&read).read (found->libraryFile), x48061_file::readNoError) << c.name;
        EXPECT_EQ (read.getProgram (41).getName().trimEnd(), "Recovered") << c.name;
    }

    // The two are the library file and the path file, after three writes.
    EXPECT_EQ (LibraryRecoveryCopy::getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2)
        << "rewriting leaves no temporary file behind";
}

TEST_F (LibraryRecoveryCopyTest, RemoveTakesBothFilesAway)
{
    ASSERT_EQ (LibraryRecoveryCopy::write (x48061_data::LibraryData(), "/a.tsrnlib"), x48061_file::writeNoError);
    LibraryRecoveryCopy::remove();

    EXPECT_FALSE (LibraryRecoveryCopy::getLibraryFile().exists());
    EXPECT_FALSE (LibraryRecoveryCopy::getPathFile().exists());
    EXPECT_FALSE (LibraryRecoveryCopy::find().has_value());
}

TEST_F (LibraryRecoveryCopyTest, ACopyWithoutItsPathFileIsAnUntitledLibrary)
{
    ASSERT_EQ (LibraryRecoveryCopy::write (x48061_data::LibraryData(), "/a.tsrnlib"), x48061_file::writeNoError);
    ASSERT_TRUE (LibraryRecoveryCopy::getPathFile().deleteFile());

    const auto found = LibraryRecoveryCopy::find();
    ASSERT_TRUE (found.has_value());
    // A path was written above, so an empty one here shows that it is taken from the path file.
    EXPECT_TRUE (found->libraryPath.isEmpty());
}
} // namespace
