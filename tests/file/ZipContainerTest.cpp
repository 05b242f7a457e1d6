/*
 * Checks the zip writer and reader from both sides: the exact bytes of a written archive, its
 * acceptance by unzip and Python, the reading of an archive made by Python, and the handling of
 * damaged or misleading ones. Archives are built in memory, often patched at fixed header offsets,
 * then written to a temporary folder for the reader to open. A reader lists its entries on
 * construction, and uncompressAll must run before getEntryData is asked for contents. An empty
 * string from uncompressAll means success, otherwise it holds the error text.
 */
#include "FileTestSupport.h"
#include "support/TemporaryFolder.h"

#include "file/zip/MemoryBasedZipUncompressor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace
{
using test::FileTestSupport;

// The same size and seed give the same bytes on each run, so failures can be repeated. Random
// content hardly compresses, which gives entries with a sizeable compressed stream.
juce::MemoryBlock randomBytes (size_t size, int seed)
{
    juce::Random random (seed);
    juce::MemoryBlock bytes (size);

    for (size_t i = 0; i < size; ++i)
        bytes[i] = (char) random.nextInt (256);

    return bytes;
}

class ZipContainerTest : public ::testing::Test
{
protected:
    juce::File writeArchive (const juce::String& name, const juce::MemoryBlock& bytes)
    {
        auto file = folder.getFile (name);
        FileTestSupport::writeFile (file, bytes);
        return file;
    }

    test::TemporaryFolder folder;
};

TEST_F (ZipContainerTest, OneEntryArchiveHasTheFixedLayoutAndHeaderFields)
{
    const auto archive = FileTestSupport::buildArchive ({ { "abcde", FileTestSupport::textBlock ("hello hello hello") } });
    // The compressed size is taken from the local header instead of being fixed here, because it
    // depends on the deflate output. The directory follows the 30-byte header, the 5-byte name and
    // that data.
    const auto compressedSize = FileTestSupport::readInt (archive, 18);
    const size_t directoryStart = 30 + 5 + compressedSize;

    // The exact sum leaves no room for extra fields, data descriptors or an archive comment: the
    // directory takes 46 bytes plus the name, the end record 22.
    ASSERT_EQ (archive.getSize(), directoryStart + 46 + 5 + 22);

    // Local header.
    EXPECT_EQ (FileTestSupport::readInt (archive, 0), 0x04034B50u);
    EXPECT_EQ (FileTestSupport::readShort (archive, 4), 10);
    // With no flags set there is no data descriptor, so the checksum and sizes must already stand
    // in this header.
    EXPECT_EQ (FileTestSupport::readShort (archive, 6), 0);
    EXPECT_EQ (FileTestSupport::readShort (archive, 8), 8);
    EXPECT_EQ (FileTestSupport::readShort (archive, 10), 0);
    // A DOS date packs the year since 1980, the month and the day into 7, 4 and 5 bits. 0x4221
    // gives 33, 1 and 1, which is 1 January 2013.
    EXPECT_EQ (FileTestSupport::readShort (archive, 12), 0x4221);
    EXPECT_EQ (FileTestSupport::readInt (archive, 14), 0xE5F98880u); // CRC-32 of the text
    EXPECT_EQ (FileTestSupport::readInt (archive, 22), 17u);
    EXPECT_EQ (FileTestSupport::readShort (archive, 26), 5);
    EXPECT_EQ (FileTestSupport::readShort (archive, 28), 0);

    // Central directory header.
    EXPECT_EQ (FileTestSupport::readInt (archive, directoryStart), 0x02014B50u);
    EXPECT_EQ (FileTestSupport::readShort (archive, directoryStart + 4), 20);
    EXPECT_EQ (FileTestSupport::readShort (archive, directoryStart + 6), 10);
    EXPECT_EQ (FileTestSupport::readShort (archive, directoryStart + 12), 0);
    EXPECT_EQ (FileTestSupport::readShort (archive, directoryStart + 14), 0x4221);
    EXPECT_EQ (FileTestSupport::readInt (archive, directoryStart + 20), compressedSize);
    // The first local header starts the file, so its offset is 0.
    EXPECT_EQ (FileTestSupport::readInt (archive, directoryStart + 42), 0u);

    // End record.
    const auto end = archive.getSize() - 22;
    EXPECT_EQ (FileTestSupport::readInt (archive, end), 0x06054B50u);
    EXPECT_EQ (FileTestSupport::readShort (archive, end + 8), 1);
    EXPECT_EQ (FileTestSupport::readShort (archive, end + 10), 1);
    // One directory header of 46 bytes plus the 5-byte name makes 51.
    EXPECT_EQ (FileTestSupport::readInt (archive, end + 12), 51u);
    EXPECT_EQ (FileTestSupport::readInt (archive, end + 16), (uint32_t) directoryStart);
}

TEST_F (ZipContainerTest, WritingTwiceGivesIdenticalBytesWhateverTheTimeZone)
{
    const FileTestSupport::Entries entries { { "first", randomBytes (5000, 1) },
                                             { "second", FileTestSupport::textBlock ("text") } };
    const auto* previousZone = std::getenv ("TZ");
    // The text is copied because setenv may invalidate what getenv returned. The pointer itself is
    // later compared with null only, to tell an unset variable from an empty one.
    const juce::String savedZone (previousZone != nullptr ? previousZone : "");

    // The two zones are at least 16 hours apart, so a time stamp taken from local time would
    // differ. tzset makes the C library take up each change.
    setenv ("TZ", "Asia/Tokyo", 1);
    tzset();
    const auto inTokyo = FileTestSupport::buildArchive (entries);
    setenv ("TZ", "America/Los_Angeles", 1);
    tzset();
    const auto inLosAngeles = FileTestSupport::buildArchive (entries);

    // The zone is put back before the comparisons, so later tests run in the original one and the
    // third archive below is built in it.
    if (previousZone != nullptr)
        setenv ("TZ", savedZone.toRawUTF8(), 1);
    else
        unsetenv ("TZ");

    tzset();
    EXPECT_EQ (inTokyo, inLosAngeles);
    EXPECT_EQ (inTokyo, FileTestSupport::buildArchive (entries));
}

TEST_F (ZipContainerTest, ArchiveWithoutEntriesIsTheEndRecordAlone)
{
    const auto archive = FileTestSupport::buildArchive ({});
    ASSERT_EQ (archive.getSize(), 22u);

    file::MemoryBasedZipUncompressor reader (writeArchive ("empty.zip", archive));
    EXPECT_EQ (reader.getNumEntries(), 0);
    EXPECT_TRUE (reader.uncompressAll().isEmpty());
}

// Needs unzip and python3 on the machine. The last entry has no content, which covers a compressed
// stream of zero bytes of data.
TEST_F (ZipContainerTest, StandardToolsAcceptWhatWeWrite)
{
    const auto first = randomBytes (20000, 2);
    const auto file = writeArchive ("ours.zip", FileTestSupport::buildArchive ({ { "Prog_000.prog_bin", first },
                                                                              { "b.txt", FileTestSupport::textBlock ("abc") },
                                                                              { "FileInformation.xml", {} } }));
    juce::String output;
    EXPECT_EQ (FileTestSupport::run ({ "unzip", "-t", file.getFullPathName() }, output), 0) << output;
    EXPECT_TRUE (output.contains ("No errors detected")) << output;

    // The script prints four lines, compared one by one below: the names in directory order, the
    // first entry in hex, the text with the size of the empty entry, and the date.
    const juce::String script =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "print(','.join(i.filename for i in z.infolist()))\n"
        "print(z.read('Prog_000.prog_bin').hex())\n"
        "print(z.read('b.txt').decode(), len(z.read('FileInformation.xml')))\n"
        "print(z.infolist()[0].date_time)\n";
    ASSERT_EQ (FileTestSupport::run ({ "python3", "-c", script, file.getFullPathName() }, output), 0) << output;

    const auto lines = juce::StringArray::fromLines (output.trim());
    EXPECT_EQ (lines[0], "Prog_000.prog_bin,b.txt,FileInformation.xml");
    // A group size of 0 leaves out the spaces, to match the unbroken hex that Python prints.
    EXPECT_EQ (lines[1], juce::String::toHexString (first.getData(), (int) first.getSize(), 0));
    EXPECT_EQ (lines[2], "abc 0");
    EXPECT_EQ (lines[3], "(2013, 1, 1, 0, 0, 0)");
}

TEST_F (ZipContainerTest, WeReadWhatPythonWritesStoredAndDeflated)
{
    const auto file = folder.getFile ("theirs.zip");
    // The archive comment puts 23 bytes behind the end record, so the reader has to search
    // backwards for it instead of expecting it in the last 22 bytes. The stored entry is 256 * 8 =
    // 2048 bytes long.
    const juce::String script =
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    z.writestr(zipfile.ZipInfo('stored.bin'), bytes(range(256)) * 8, compress_type=zipfile.ZIP_STORED)\n"
        "    z.writestr(zipfile.ZipInfo('deflated.txt'), 'tessarine ' * 500, compress_type=zipfile.ZIP_DEFLATED)\n"
        "    z.comment = b'a short archive comment'\n";
    juce::String output;
    ASSERT_EQ (FileTestSupport::run ({ "python3", "-c", script, file.getFullPathName() }, output), 0) << output;

    file::MemoryBasedZipUncompressor reader (file);
    ASSERT_EQ (reader.getNumEntries(), 2);
    EXPECT_FALSE (reader.getEntryInfo (0)->isCompressed);
    EXPECT_TRUE (reader.getEntryInfo (1)->isCompressed);
    ASSERT_TRUE (reader.uncompressAll().isEmpty());

    const auto stored = reader.getEntryData ("stored.bin");
    ASSERT_EQ (stored.getSize(), 2048u);

    // ASSERT stops at the first wrong byte instead of reporting up to 2048 of them.
    for (size_t i = 0; i < stored.getSize(); ++i)
        ASSERT_EQ ((uint8_t) stored[i], (uint8_t) (i % 256));

    EXPECT_EQ (reader.getEntryData ("deflated.txt").toString(), juce::String::repeatedString ("tessarine ", 500));
}

// Of two entries with the same name the first one is found, and names are case-sensitive. An
// unknown name gives an empty block, and an index outside 0 to 2 gives a null stream.
TEST_F (ZipContainerTest, EntryLookupRules)
{
    auto archive = FileTestSupport::buildArchive ({ { "Same", FileTestSupport::textBlock ("first") },
                                                    { "Same", FileTestSupport::textBlock ("second") },
                                                    { "Other", FileTestSupport::textBlock ("other") } });
    // A wrong stored checksum is not looked at.
    FileTestSupport::writeInt (archive, 14, 0x12345678);

    // Offset 14 is the checksum in the first local header, so the patch hits the first "Same"
    // entry, whose text is still expected unchanged.
    file::MemoryBasedZipUncompressor reader (writeArchive ("lookup.zip", archive));
    ASSERT_TRUE (reader.uncompressAll().isEmpty());
    EXPECT_EQ (reader.getEntryData ("Same").toString(), "first");
    EXPECT_TRUE (reader.hasEntry ("Other"));
    EXPECT_FALSE (reader.hasEntry ("other"));
    EXPECT_EQ (reader.getEntryData ("other").getSize(), 0u);
    EXPECT_EQ (reader.createStreamForEntry (3), nullptr);
    EXPECT_EQ (reader.createStreamForEntry (-1), nullptr);
}

// The trailing slash marks a folder. The error names that entry, and the ordinary file after it
// does not turn the result into a success.
TEST_F (ZipContainerTest, FolderEntryFailsTheWholeArchive)
{
    const auto archive = FileTestSupport::buildArchive ({ { "folder/", {} }, { "file", FileTestSupport::textBlock ("x") } });
    file::MemoryBasedZipUncompressor reader (writeArchive ("folder.zip", archive));
    EXPECT_EQ (reader.uncompressAll(), "Folder entry is not supported: folder/");
}

TEST_F (ZipContainerTest, MethodTwelveIsInflatedAsDeflate)
{
    auto archive = FileTestSupport::buildArchive ({ { "entry", FileTestSupport::textBlock ("deflated text") } });
    // The directory offset stands at byte 16 of the 22-byte end record, which is 6 bytes before
    // the end of the file. This holds as long as the archive has no comment.
    const auto directoryStart = FileTestSupport::readInt (archive, archive.getSize() - 6);
    // The method stands at offset 8 of the local header and at offset 10 of the directory header.
    // Both are changed so that they agree, while the data stays a deflate stream.
    FileTestSupport::writeShort (archive, 8, 12);
    FileTestSupport::writeShort (archive, directoryStart + 10, 12);

    file::MemoryBasedZipUncompressor reader (writeArchive ("method12.zip", archive));
    ASSERT_TRUE (reader.uncompressAll().isEmpty());
    EXPECT_EQ (reader.getEntryData ("entry").toString(), "deflated text");
}

TEST_F (ZipContainerTest, DamagedArchivesOpenEmptyOrWithShortEntries)
{
    const auto archive = FileTestSupport::buildArchive ({ { "entry", randomBytes (3000, 3) } });

    // An end record more than 1024 bytes before the end of the file is not found.
    auto withLongComment = archive;
    // The last two bytes of the end record hold the comment length. Setting them to 2000 makes the
    // added text a properly declared comment, so the distance alone hides the record, which now
    // starts 2022 bytes before the end.
    FileTestSupport::writeShort (withLongComment, withLongComment.getSize() - 2, 2000);
    withLongComment.append (juce::String::repeatedString ("c", 2000).toRawUTF8(), 2000);
    EXPECT_EQ (file::MemoryBasedZipUncompressor (writeArchive ("comment.zip", withLongComment)).getNumEntries(), 0);

    // A missing file and a file that is not an archive have no entries.
    EXPECT_EQ (file::MemoryBasedZipUncompressor (folder.getFile ("missing.zip")).getNumEntries(), 0);
    EXPECT_EQ (file::MemoryBasedZipUncompressor (writeArchive ("text.zip", FileTestSupport::textBlock ("not a zip"))).getNumEntries(), 0);

    // A damaged local header leaves its entry empty.
    auto badHeader = archive;
    // This breaks the signature of the local header. The directory still lists the entry, so
    // hasEntry finds it and uncompressAll reports no error, but there is no data.
    badHeader[0] = 'X';
    file::MemoryBasedZipUncompressor reader (writeArchive ("header.zip", badHeader));
    ASSERT_TRUE (reader.uncompressAll().isEmpty());
    EXPECT_TRUE (reader.hasEntry ("entry"));
    EXPECT_EQ (reader.getEntryData ("entry").getSize(), 0u);
}

TEST_F (ZipContainerTest, ZipBombsAndFalseSizesAreBounded)
{
    // Ten megabytes of zeros deflate to a few kilobytes.
    juce::MemoryBlock zeros (10 * 1024 * 1024, true);
    auto archive = FileTestSupport::buildArchive ({ { "bomb", zeros } });
    file::MemoryBasedZipUncompressor honest (writeArchive ("bomb.zip", archive));
    // The size is stated truthfully here, and 10 * 1024 * 1024 bytes are above the limit for one
    // entry.
    EXPECT_EQ (honest.uncompressAll(), "Entry is too large: bomb");

    // The same entry claiming no size at all, and claiming a small size.
    const auto directoryStart = FileTestSupport::readInt (archive, archive.getSize() - 6);
    // Offset 24 of the directory header is the uncompressed size. With a claim of 0 the entry must
    // still be refused, so the limit cannot rest on the claimed size alone.
    FileTestSupport::writeInt (archive, directoryStart + 24, 0);
    EXPECT_EQ (file::MemoryBasedZipUncompressor (writeArchive ("bomb0.zip", archive)).uncompressAll(), "Entry is too large: bomb");

    FileTestSupport::writeInt (archive, directoryStart + 24, 100);
    file::MemoryBasedZipUncompressor claimedSmall (writeArchive ("bomb100.zip", archive));
    ASSERT_TRUE (claimedSmall.uncompressAll().isEmpty());
    // A small claim caps the output: reading ends after 100 bytes and counts as success, although
    // the stream holds far more.
    EXPECT_EQ (claimedSmall.getEntryData ("bomb").getSize(), 100u);

    // A huge claimed size allocates nothing beyond the real bytes.
    auto small = FileTestSupport::buildArchive ({ { "small", FileTestSupport::textBlock ("tiny") } });
    const auto smallDirectory = FileTestSupport::readInt (small, small.getSize() - 6);
    FileTestSupport::writeInt (small, smallDirectory + 24, 0xFFFFFFFF);
    // Offset 20 is the compressed size, so both claims now reach almost 4 GB. The result must
    // still be the 4 real bytes, which means reading ends with the deflate stream and not at the
    // claimed sizes.
    FileTestSupport::writeInt (small, smallDirectory + 20, 0xFFFFFFF0);
    file::MemoryBasedZipUncompressor liar (writeArchive ("liar.zip", small));
    ASSERT_TRUE (liar.uncompressAll().isEmpty());
    EXPECT_EQ (liar.getEntryData ("small").toString(), "tiny");
}
} // namespace
