/*
 * Checks how commands treat library files with wrong checksums and paths that are no regular
 * files. The first test damages one entry of a library, sees it refused, reads it with
 * --ignore-checksums and ends with the file repaired by a command that saves it. The last one puts
 * named pipes where input files are expected.
 */
#include "cli/CliTestFixture.h"
#include "support/ZipEntryDamage.h"

#include "file/zip/MemoryBasedZipUncompressor.h"

#include <sys/stat.h>

namespace
{
class CliFileIntegrityTest : public test::CliTestFixture
{
protected:
    // Returns void because a gtest ASSERT macro leaves the function with a plain return.
    void makeDamagedLibrary (const juce::String& name) const
    {
        makeLibrary (name);
        ASSERT_TRUE (test::ZipEntryDamage::flipChecksumBit (file (name), "Prog_007.prog_bin"));
    }
};

TEST_F (CliFileIntegrityTest, ADamagedEntryIsRefusedWithCodeFourteenUnlessChecksumsAreIgnored)
{
    makeDamagedLibrary ("lib.tsrnlib");
    const auto before = bytesOf (file ("lib.tsrnlib"));
    const auto damagedLine = "\"" + path ("lib.tsrnlib") + "\": these entries do not match their checksums: Prog_007.prog_bin";

    // The same command stands in two rows because each row checks one piece of the message: the
    // general text, then the line naming the damaged entry. "new" reads no library, so the option
    // itself is wrong usage there and gives 2.
    expectFailures ({
        { { "show", path ("lib.tsrnlib") }, 44, "The file is not supported format file." },
        { { "show", path ("lib.tsrnlib") }, 44, damagedLine.toRawUTF8() },
        { { "template", path ("lib.tsrnlib"), "--scale=1", "LM003" }, 44, damagedLine.toRawUTF8() },
        { { "export-scala", path ("lib.tsrnlib"), "--scale=1", path ("out.scl") }, 44, damagedLine.toRawUTF8() },
        { { "write-all", path ("lib.tsrnlib"), "--yes", "--virtual" }, 44, damagedLine.toRawUTF8() },
        { { "new", path ("other.tsrnlib"), "--ignore-checksums" }, 2, "unknown option --ignore-checksums for 'new'" },
    });
    EXPECT_EQ (bytesOf (file ("lib.tsrnlib")), before) << "a refused file is left as it is";

    EXPECT_EQ (run ({ "show", path ("lib.tsrnlib"), "--ignore-checksums" }).exitCode, 0);
    EXPECT_EQ (run ({ "write-all", path ("lib.tsrnlib"), "--yes", "--virtual", "--ignore-checksums" }).exitCode, 0);

    // A command that writes the file back writes right checksums.
    const auto changed = run ({ "template", path ("lib.tsrnlib"), "--scale=1", "LM003", "--ignore-checksums" });
    ASSERT_EQ (changed.exitCode, 0) << changed.err;
    // Reads the archive directly, not through the tool, so the proof does not depend on the
    // command that wrote it.
    file::MemoryBasedZipUncompressor archive (file ("lib.tsrnlib"));
    EXPECT_TRUE (archive.uncompressAll().isEmpty());
    EXPECT_TRUE (archive.getDamagedEntries().isEmpty());
    EXPECT_EQ (run ({ "show", path ("lib.tsrnlib") }).exitCode, 0);
}

TEST_F (CliFileIntegrityTest, HelpNamesTheOption)
{
    const auto help = run ({ "--help" });
    EXPECT_TRUE (help.out.contains ("--ignore-checksums")) << help.out;
    EXPECT_TRUE (help.out.contains ("44 for damaged")) << help.out;
}

TEST_F (CliFileIntegrityTest, AFifoIsRefusedAtOnceAsAFileThatCannotBeOpened)
{
    makeLibrary ("lib.tsrnlib");

    // Opening a pipe for reading waits until someone opens it for writing, which nobody does here.
    // A command that simply opened it would hang, so it has to look at the file type first. Mode
    // 0600 rules out missing permission as the cause.
    for (const auto* name : { "queue.tsrnlib", "queue.tsrnpreset", "queue.scl", "queue.tsrne_all" })
        ASSERT_EQ (::mkfifo (path (name).toRawUTF8(), 0600), 0) << name;

    // Returns a temporary String, so the toRawUTF8 pointers below last until the end of the
    // expectFailures statement and must not be kept longer.
    const auto notRegular = [this] (const char* name) { return "\"" + path (name) + "\": it is not a regular file."; };

    expectFailures ({
        { { "show", path ("queue.tsrnlib") }, 31, "Failed to open the file." },
        { { "show", path ("queue.tsrnlib") }, 31, notRegular ("queue.tsrnlib").toRawUTF8() },
        { { "install-preset", path ("queue.tsrnpreset") }, 31, notRegular ("queue.tsrnpreset").toRawUTF8() },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("queue.scl") }, 31, notRegular ("queue.scl").toRawUTF8() },
        { { "import-tone-drafter", path ("queue.tsrne_all"), path ("out.tsrnlib") }, 31, notRegular ("queue.tsrne_all").toRawUTF8() },
        { { "write-all", path ("queue.tsrnlib"), "--yes", "--virtual" }, 31, notRegular ("queue.tsrnlib").toRawUTF8() },
    });
}
} // namespace
