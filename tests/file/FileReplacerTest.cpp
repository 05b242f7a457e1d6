/*
 * Saves over real files through FileReplacer::replace and then checks what became of the target,
 * of the links leading to it and of the folder around it. Most checks compare contents, mode bits
 * or the names left in the fixture's folder. Two tests fork: one to kill processes in the middle
 * of a save, the other to get the id of a process that has ended. The code calls POSIX functions
 * directly, so it needs a system with fork, lstat and symlink.
 */
#include "FileTestSupport.h"
#include "support/TemporaryFolder.h"

#include "file/io/FileReplacer.h"
#include "file/io/FileResultCodes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace x48061_file;
using test::FileTestSupport;

class FileReplacerTest : public ::testing::Test
{
protected:
    // The block holds the characters without the terminating zero, so a saved file can be compared
    // with the same text.
    static juce::MemoryBlock bytes (const char* text) { return FileTestSupport::textBlock (text); }

    // Uses lstat, which describes a link itself and not its target, so the S_ISREG check below
    // would notice a target that had turned into a link.
    static mode_t modeOf (const juce::File& file)
    {
        // Zeroed first, so that a failed lstat returns mode 0 and not a random value. The failure
        // is only an EXPECT because a function with a return value cannot use ASSERT.
        struct stat info {};
        EXPECT_EQ (::lstat (file.getFullPathName().toRawUTF8(), &info), 0) << file.getFullPathName();
        return info.st_mode;
    }

    /** The names in the folder, hidden ones included. */
    juce::StringArray namesInFolder() const
    {
        juce::StringArray names;

        for (const auto& entry : juce::RangedDirectoryIterator (folder.getFolder(), false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFileName());

        // Folder iteration has no fixed order; sorting makes the list comparable.
        names.sort (false);
        return names;
    }

    test::TemporaryFolder folder;
};

TEST_F (FileReplacerTest, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    const auto real = folder.getFile ("real.tsrnlib");
    FileTestSupport::writeFile (real, bytes ("old"));
    // 0600 is narrower than the mode a new file usually gets, so a replacement that took the
    // default mode would fail the mode check.
    ASSERT_EQ (::chmod (real.getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE (folder.getFile ("sub").createDirectory());

    // An absolute link, a relative one from another folder, and a chain.
    struct Case
    {
        const char* link;
        juce::String pointsTo;
    };

    // The order matters: the chain leads through absolute.tsrnlib, which the first round creates.
    // The relative path counts from the link's own folder, so ../real.tsrnlib in sub is the same
    // real file.
    const Case cases[] {
        { "absolute.tsrnlib", real.getFullPathName() },
        { "sub/relative.tsrnlib", "../real.tsrnlib" },
        { "chain.tsrnlib", "absolute.tsrnlib" },
    };

    int round = 0;

    for (const auto& testCase : cases)
    {
        const auto link = folder.getFile (testCase.link);
        ASSERT_EQ (::symlink (testCase.pointsTo.toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

        // The number gives every round its own text, "new 1" to "new 3". With equal texts, a round
        // that wrote nothing would still pass.
        const auto text = "new " + juce::String (++round);
        ASSERT_EQ (FileReplacer::replace (link, bytes (text.toRawUTF8())), writeNoError) << testCase.link;

        EXPECT_TRUE (link.isSymbolicLink()) << testCase.link;
        EXPECT_EQ (real.loadFileAsString(), text) << testCase.link;
        // The mask drops the file type and keeps the permission, set-id and sticky bits.
        EXPECT_EQ (modeOf (real) & 07777, 0600u) << testCase.link;
        EXPECT_TRUE (S_ISREG (modeOf (real)));
    }

    // A link to a file that does not exist yet creates the file it names.
    const auto dangling = folder.getFile ("dangling.tsrnlib");
    ASSERT_EQ (::symlink ("created.tsrnlib", dangling.getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (FileReplacer::replace (dangling, bytes ("created")), writeNoError);
    EXPECT_TRUE (dangling.isSymbolicLink());
    EXPECT_EQ (folder.getFile ("created.tsrnlib").loadFileAsString(), "created");
}

TEST_F (FileReplacerTest, AReplacedFileKeepsItsPermissionBits)
{
    const auto file = folder.getFile ("modes.tsrnlib");

    for (const mode_t mode : { 0600, 0640, 0604, 0755 })
    {
        // writeFile deletes the file first, so no mode is carried over from the round before.
        FileTestSupport::writeFile (file, bytes ("before"));
        ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), mode), 0);
        ASSERT_EQ (FileReplacer::replace (file, bytes ("after")), writeNoError);
        EXPECT_EQ (modeOf (file) & 07777, mode);
        EXPECT_EQ (file.loadFileAsString(), "after");
    }
}

TEST_F (FileReplacerTest, SavesKilledMidwayLeaveNoTemporaryBehind)
{
    const auto file = folder.getFile ("killed.tsrnlib");
    FileTestSupport::writeFile (file, bytes ("kept"));
    juce::MemoryBlock large (1024 * 1024, true);

    for (int i = 0; i < 20; ++i)
    {
        // The byte writer is installed in the child only, so the parent's own save further down
        // writes normally.
        const auto child = ::fork();
        ASSERT_GE (child, 0);

        if (child == 0)
        {
            // Half the bytes are on disk when the process dies, as with kill -9.
            const FileReplacer::ScopedByteWriter dying ([] (int descriptor, const void* data, size_t size)
            {
                // The variable only takes up the result of write, which the test has no use for.
                [[maybe_unused]] const auto written = ::write (descriptor, data, size / 2);
                ::raise (SIGKILL);
                // Not reached, since SIGKILL cannot be caught; it gives the lambda its bool
                // result.
                return false;
            });
            // Should the save return after all, _exit ends the child without running the rest of
            // the tests a second time, and the WIFSIGNALED check in the parent fails.
            FileReplacer::replace (file, large);
            ::_exit (0);
        }

        int status = 0;
        ASSERT_EQ (::waitpid (child, &status, 0), child);
        ASSERT_TRUE (WIFSIGNALED (status));
    }

    // Twenty writes broke off after 512 KiB of zeros and the old text is still there, so partial
    // bytes never go into the target itself.
    EXPECT_EQ (file.loadFileAsString(), "kept");

    // The next save removes what the dead processes may have left.
    ASSERT_EQ (FileReplacer::replace (file, bytes ("saved")), writeNoError);
    // The list includes hidden names, so one forgotten temporary would make it longer.
    EXPECT_EQ (namesInFolder(), juce::StringArray ("killed.tsrnlib"));
}

TEST_F (FileReplacerTest, OnlyTemporariesOfProcessesThatEndedAreRemoved)
{
    const auto file = folder.getFile ("lib.tsrnlib");
    FileTestSupport::writeFile (file, bytes ("old"));

    // A process that has ended, and this one, which is alive.
    const auto ended = ::fork();
    ASSERT_GE (ended, 0);

    if (ended == 0)
        ::_exit (0);

    // An ended child keeps its process id until it is waited for. Only after this call does the id
    // belong to no process.
    ASSERT_EQ (::waitpid (ended, nullptr, 0), ended);

    // A temporary is named after its target, the process id and a number: process 4242 saving
    // lib.tsrnlib could leave .lib.tsrnlib.patchbook-4242-1.tmp.
    const auto stale = folder.getFile (".lib.tsrnlib.patchbook-" + juce::String (ended) + "-1.tmp");
    // Numbered 0, which this process's own temporaries never are: however
    // many saves ran before, the save below writes another one.
    const auto alive = folder.getFile (".lib.tsrnlib.patchbook-" + juce::String (::getpid()) + "-0.tmp");
    // Its process has ended too, but it belongs to other.tsrnlib, so a save of lib.tsrnlib must
    // leave it alone.
    const auto otherTarget = folder.getFile (".other.tsrnlib.patchbook-" + juce::String (ended) + "-3.tmp");

    for (const auto& temporary : { stale, alive, otherTarget })
        FileTestSupport::writeFile (temporary, bytes ("partial"));

    ASSERT_EQ (FileReplacer::replace (file, bytes ("new")), writeNoError);
    EXPECT_FALSE (stale.exists());
    EXPECT_TRUE (alive.exists());
    EXPECT_TRUE (otherTarget.exists());
    EXPECT_EQ (file.loadFileAsString(), "new");
}
} // namespace
