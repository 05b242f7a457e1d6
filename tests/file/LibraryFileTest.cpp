/*
 * Writes libraries, packs and single records to archives, reads them back and compares blocks,
 * texts, entry names and result codes. An archive holds a binary and an information entry for each
 * record, and FileInformation.xml, the table of contents that tells the readers which entries to
 * take. LibraryFileTest lets the writers make the archives; LibraryFileFixtureTest builds them by
 * hand, to reach contents the writers would not produce. Later tests make saves fail and look at
 * the file that was there before, and the last one checks the texts for the result codes.
 */
#include "FileTestSupport.h"
#include "support/TemporaryFolder.h"

#include "data/text/XmlDocumentText.h"
#include "file/io/FileErrorMessages.h"
#include "file/io/FileReplacer.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "file/zip/MemoryBasedZipUncompressor.h"
#include "file/presets/PresetFileReader.h"
#include "file/presets/PresetFileWriter.h"
#include "file/library/ProgramFileReader.h"
#include "file/library/ProgramFileWriter.h"
#include "file/library/TuneOctFileReader.h"
#include "file/library/TuneOctFileWriter.h"
#include "file/library/TuneScaleFileReader.h"
#include "file/library/TuneScaleFileWriter.h"
#include "file/zip/ZipLibraryFileReader.h"

#include <gtest/gtest.h>

namespace
{
using namespace x48061_file;
using test::FileTestSupport;
using x48061_data::LibraryData;
using x48061_data::ProgramData;

/** A library whose every block and information field differs from the others. */
LibraryData makeDistinctLibrary()
{
    LibraryData library;
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    juce::Random random (48061);

    for (int i = 0; i < LibraryData::numPrograms; ++i)
    {
        uint8_t block[ProgramData::blockSize];

        // The full range from 0 to 255, not only 7-bit values, so a store that dropped the top bit
        // would be found.
        for (auto& byte : block)
            byte = (uint8_t) random.nextInt (256);

        library.getProgram (i).setBlock (block, sizeof (block));
        // The comment holds characters that XML must escape and one that takes two bytes in UTF-8.
        // A mistake in either step would change the text on its way through the file.
        library.getProgram (i).setInformation ({ "Programmer " + juce::String (i), juce::String (i) + juce::String::fromUTF8 (" & <comment> é") });
    }

    // Three bytes for each of 128 notes fill the 384 bytes of a scale block. The first value wraps
    // within 7 bits: note 126 in scale 3 gives 129 & 0x7F = 1. The second is the scale's own
    // index, so no two scales are equal.
    for (int i = 0; i < LibraryData::numTuneScales; ++i)
        for (int note = 0; note < 128; ++note)
            library.getTuneScale (i).setEntry (note, { (uint8_t) ((note + i) & 0x7F), (uint8_t) i, (uint8_t) note });

    // Twelve pitches with three bytes each make up the 36 bytes of an octave block; the index i
    // again tells the records apart.
    for (int i = 0; i < LibraryData::numTuneOcts; ++i)
        for (int pitch = 0; pitch < 12; ++pitch)
            library.getTuneOct (i).setEntry (pitch, { (uint8_t) (pitch + 1), (uint8_t) i, (uint8_t) (pitch * 3) });

    return library;
}

// Lists the names in archive order, which the tests compare position by position.
juce::StringArray entryNames (const juce::File& file)
{
    file::MemoryBasedZipUncompressor archive (file);
    juce::StringArray names;

    for (int i = 0; i < archive.getNumEntries(); ++i)
        names.add (archive.getEntryInfo (i)->name);

    return names;
}

// Unlike entryNames, which needs only the names, this uncompresses the archive before it asks for
// the data of one entry.
juce::String fileInformationOf (const juce::File& file)
{
    file::MemoryBasedZipUncompressor archive (file);
    archive.uncompressAll();
    return archive.getEntryData ("FileInformation.xml").toString();
}

class LibraryFileTest : public ::testing::Test
{
protected:
    test::TemporaryFolder folder;
};

TEST_F (LibraryFileTest, LibrarySavedAndOpenedAgainIsIdentical)
{
    const auto library = makeDistinctLibrary();
    const auto file = folder.getFile ("library.tsrnlib");
    ASSERT_EQ (LibraryFileWriter (&library).write (file), writeNoError);

    // Starts with initial contents, so equality below can only come from the file.
    LibraryData loaded;
    ASSERT_EQ (LibraryFileReader (&loaded).read (file), readNoError);

    for (int i = 0; i < LibraryData::numPrograms; ++i)
    {
        EXPECT_EQ (loaded.getProgram (i).getBlock(), library.getProgram (i).getBlock()) << i;
        EXPECT_EQ (loaded.getProgram (i).getInformation(), library.getProgram (i).getInformation()) << i;
    }

    for (int i = 0; i < LibraryData::numTuneScales; ++i)
        EXPECT_EQ (loaded.getTuneScale (i).getBlock(), library.getTuneScale (i).getBlock());

    for (int i = 0; i < LibraryData::numTuneOcts; ++i)
        EXPECT_EQ (loaded.getTuneOct (i).getBlock(), library.getTuneOct (i).getBlock());

    // The archive is the same whenever it is written.
    const auto again = folder.getFile ("again.tsrnlib");
    // Writes the loaded library and not the first one. Equal bytes therefore also show that
    // reading dropped nothing that the writer puts into an archive.
    ASSERT_EQ (LibraryFileWriter (&loaded).write (again), writeNoError);
    EXPECT_EQ (FileTestSupport::readFile (file), FileTestSupport::readFile (again));
}

TEST_F (LibraryFileTest, LibraryArchiveHasTheEntryOrderAndTableOfContents)
{
    const LibraryData library;
    const auto file = folder.getFile ("order.tsrnlib");
    ASSERT_EQ (LibraryFileWriter (&library).write (file), writeNoError);

    const auto names = entryNames (file);
    // 100 programs, 6 scales and 6 octaves with two entries each are 224, and the table of
    // contents makes 225. Program n is at 2n and 2n + 1, so program 99 ends at 199. Scales start
    // at 200 and octaves at 212; scale 5 has its information at 200 + 2 * 5 + 1 = 211.
    ASSERT_EQ (names.size(), 225);
    EXPECT_EQ (names[0], "Prog_000.prog_bin");
    EXPECT_EQ (names[1], "Prog_000.prog_info");
    EXPECT_EQ (names[199], "Prog_099.prog_info");
    EXPECT_EQ (names[200], "TunS_000.TunS_bin");
    EXPECT_EQ (names[211], "TunS_005.TunS_info");
    EXPECT_EQ (names[212], "TunO_000.TunO_bin");
    EXPECT_EQ (names[224], "FileInformation.xml");

    const auto text = fileInformationOf (file);
    // Compared character by character, with the CRLF line ends, the indentation and the line break
    // between the attributes. In the table the information name comes before the binary, while in
    // the archive the binary is first.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<VelmPatchbook_Data>\r\n"
                                  "  <Product>tessarine</Product>\r\n"
                                  "  <Contents NumProgramData=\"100\" NumPresetInformation=\"0\" NumTuneScaleData=\"6\"\r\n"
                                  "            NumTuneOctData=\"6\">\r\n"
                                  "    <ProgramData>\r\n"
                                  "      <Information>Prog_000.prog_info</Information>\r\n"
                                  "      <ProgramBinary>Prog_000.prog_bin</ProgramBinary>\r\n"
                                  "    </ProgramData>\r\n"))
        << text;
    EXPECT_TRUE (text.endsWith ("  </Contents>\r\n</VelmPatchbook_Data>\r\n"));
}

TEST_F (LibraryFileTest, SingleItemFilesHoldTheirRecordsUnderFileNumbers)
{
    LibraryData library = makeDistinctLibrary();
    const auto programFile = folder.getFile ("p57.tsrnprog");
    // The record is number 57 in the library but the only one in its file, so its entries are
    // numbered 000. The file does not say where the program came from.
    ASSERT_EQ (ProgramFileWriter (&library.getProgram (57)).write (programFile), writeNoError);
    EXPECT_EQ (entryNames (programFile), juce::StringArray ({ "Prog_000.prog_bin", "Prog_000.prog_info", "FileInformation.xml" }));
    EXPECT_TRUE (fileInformationOf (programFile).contains ("NumProgramData=\"1\" NumPresetInformation=\"0\" NumTuneScaleData=\"0\""));

    ProgramData program;
    ASSERT_EQ (ProgramFileReader (&program).read (programFile), readNoError);
    EXPECT_EQ (program.getBlock(), library.getProgram (57).getBlock());
    EXPECT_EQ (program.getInformation(), library.getProgram (57).getInformation());

    const auto scaleFile = folder.getFile ("s.tsrntuns");
    const auto octaveFile = folder.getFile ("o.tsrntuno");
    ASSERT_EQ (TuneScaleFileWriter (&library.getTuneScale (3)).write (scaleFile), writeNoError);
    ASSERT_EQ (TuneOctFileWriter (&library.getTuneOct (4)).write (octaveFile), writeNoError);
    EXPECT_EQ (entryNames (octaveFile), juce::StringArray ({ "TunO_000.TunO_bin", "TunO_000.TunO_info", "FileInformation.xml" }));

    x48061_data::TuneScaleData scale;
    x48061_data::TuneOctData octave;
    ASSERT_EQ (TuneScaleFileReader (&scale).read (scaleFile), readNoError);
    ASSERT_EQ (TuneOctFileReader (&octave).read (octaveFile), readNoError);
    EXPECT_EQ (scale.getBlock(), library.getTuneScale (3).getBlock());
    EXPECT_EQ (octave.getBlock(), library.getTuneOct (4).getBlock());

    // A scale file has no octave and the other way round.
    EXPECT_EQ (TuneScaleFileReader (&scale).read (octaveFile), readErrorTuneScaleDataMissing);
    EXPECT_EQ (TuneOctFileReader (&octave).read (scaleFile), readErrorTuneOctDataMissing);
    EXPECT_EQ (ProgramFileReader (&program).read (scaleFile), readErrorProgramDataMissing);
}

TEST_F (LibraryFileTest, PresetFileKeepsInformationAndAllPrograms)
{
    x48061_data::PresetData pack;
    pack.setInformation ({ "My Pack", "Name", "Author", "VELM", "2024/01/02", "P", 3, 80 });

    // Gives each program its own name, so that a loaded program can be traced back to its
    // position.
    for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
        pack.getProgram (i).setName ("Preset " + juce::String (i));

    const auto file = folder.getFile ("pack.tsrnpreset");
    ASSERT_EQ (PresetFileWriter (&pack).write (file), writeNoError);
    const auto names = entryNames (file);
    // One entry for the preset information, two for each of the 100 programs and one for the table
    // of contents. The 80 in the information above does not shorten the list.
    ASSERT_EQ (names.size(), 202);
    EXPECT_EQ (names[0], "PresetInformation.xml");

    x48061_data::PresetData loaded;
    ASSERT_EQ (PresetFileReader (&loaded).read (file), readNoError);
    EXPECT_EQ (loaded.getInformation(), pack.getInformation());
    // Names come back padded with spaces: the 9 characters of "Preset 99" are filled up to 12.
    EXPECT_EQ (loaded.getProgram (99).getName(), "Preset 99   ");

    // A program file has no preset information; the pack is initialised all the same.
    const auto programFile = folder.getFile ("p.tsrnprog");
    ASSERT_EQ (ProgramFileWriter (&pack.getProgram (5)).write (programFile), writeNoError);
    // loaded still holds the pack read above. The checks that follow therefore show that a failed
    // read does not leave old contents standing but sets the pack back to its initial state.
    EXPECT_EQ (PresetFileReader (&loaded).read (programFile), readErrorPresetInformationMissing);
    EXPECT_EQ (loaded.getInformation(), x48061_data::PresetInformation());
    EXPECT_EQ (loaded.getProgram (99).getBlock(), ProgramData::getInitialBlock());
}

//==============================================================================
/** Archives with a hand-written table of contents and chosen entries. */
class LibraryFileFixtureTest : public LibraryFileTest
{
protected:
    // Product and root can be replaced, so a test can spoil one of them and keep the rest valid.
    static juce::String tableOfContents (const juce::String& contents, const juce::String& product = "tessarine",
                                         const juce::String& root = "VelmPatchbook_Data")
    {
        return "<?xml version=\"1.0\"?><" + root + "><Product>" + product + "</Product><Contents>" + contents
             + "</Contents></" + root + ">";
    }

    // The number is padded to three digits: 7 gives Prog_007.prog_info and Prog_007.prog_bin.
    static juce::String programElement (int n)
    {
        const auto base = juce::String::formatted ("Prog_%03d", n);
        return "<ProgramData><Information>" + base + ".prog_info</Information><ProgramBinary>" + base
             + ".prog_bin</ProgramBinary></ProgramData>";
    }

    // The root name is the part that the tests vary, because the readers judge an information
    // entry by it.
    static juce::String information (const juce::String& root)
    {
        return "<" + root + "><Programmer>someone</Programmer><Comment/></" + root + ">";
    }

    // Binary first, information second; the marker test below counts on these positions. Another
    // block size gives a binary that is too short or too long.
    static FileTestSupport::Entries programEntries (int n, size_t blockSize = ProgramData::blockSize)
    {
        const auto base = juce::String::formatted ("Prog_%03d", n);
        return { { base + ".prog_bin", juce::MemoryBlock (blockSize, true) },
                 { base + ".prog_info", FileTestSupport::textBlock (information ("tessarine_ProgramInformation")) } };
    }

    juce::File archive (FileTestSupport::Entries entries, const juce::String& fileInformation)
    {
        // The table of contents is added last, as in the archives of LibraryFileWriter. The
        // entries are a copy, so the caller's list does not change.
        entries.push_back ({ "FileInformation.xml", FileTestSupport::textBlock (fileInformation) });
        // The counter gives each archive its own name, from fixture1.zip on. Several archives of
        // one test thus exist side by side, as the case table needs.
        auto file = folder.getFile ("fixture" + juce::String (++count) + ".zip");
        FileTestSupport::writeFile (file, FileTestSupport::buildArchive (entries));
        return file;
    }

    // Only the code matters here; the library that was read is dropped.
    static int readLibrary (const juce::File& file)
    {
        LibraryData library;
        return LibraryFileReader (&library).read (file);
    }

    int count = 0;
};

TEST_F (LibraryFileFixtureTest, EveryReadCodeOfTheArchiveReader)
{
    // S.bin and S.info do not follow the writer's numbering. The reader finds them because the
    // table of contents names them, not by a pattern.
    const auto scale = [] (const juce::String& root, size_t size)
    {
        return FileTestSupport::Entries { { "S.bin", juce::MemoryBlock (size, true) },
                                          { "S.info", FileTestSupport::textBlock (information (root)) } };
    };
    const juce::String scaleElement = "<TuneScaleData><Information>S.info</Information><TuneScaleBinary>S.bin</TuneScaleBinary></TuneScaleData>";
    const juce::String octaveElement = "<TuneOctData><Information>O.info</Information><TuneOctBinary>O.bin</TuneOctBinary></TuneOctData>";
    const auto octave = [] (const juce::String& root, size_t size)
    {
        return FileTestSupport::Entries { { "O.bin", juce::MemoryBlock (size, true) },
                                          { "O.info", FileTestSupport::textBlock (information (root)) } };
    };
    // An absent preset information entry and one with a wrong root share a code. Programs, scales
    // and octaves have a code of their own for absent entries.
    const juce::String presetElement = "<PresetInformation><File>PresetInformation.xml</File></PresetInformation>";

    struct Case
    {
        const char* what;
        juce::File file;
        int expected;
    };

    auto folderArchive = folder.getFile ("folder.zip");
    // A name that ends in a slash is a folder in a zip archive. One such entry is enough for the
    // whole archive to be refused.
    FileTestSupport::writeFile (folderArchive, FileTestSupport::buildArchive ({ { "sub/", {} } }));
    auto textFile = folder.getFile ("text.tsrnlib");
    FileTestSupport::writeFile (textFile, FileTestSupport::textBlock ("just text"));

    // Cases of one kind differ from a readable archive in a single point where possible. Blocks
    // are one byte short: 447 of 448, 383 of 384 and 35 of 36. The case without a table of
    // contents does have the entry, but with no bytes in it. The XML cases stop in the parser; a
    // wrong root or a missing element is well-formed XML and gets another code. The product is
    // compared with its letter case, so "Tessarine" is a different device.
    const std::vector<Case> cases {
        { "missing file", folder.getFile ("missing.tsrnlib"), readErrorOpenFile },
        { "not an archive", textFile, readErrorFailedToUncompressZipFile },
        { "folder entry", folderArchive, readErrorFailedToUncompressZipFile },
        { "no table of contents", archive (programEntries (0), {}), readErrorFailedToParseXmlDocument },
        { "broken XML", archive ({}, "<VelmPatchbook_Data><Product>"), readErrorFailedToParseXmlDocument },
        { "deep XML", archive ({}, juce::String::repeatedString ("<a>", 5000)), readErrorFailedToParseXmlDocument },
        { "DTD", archive ({}, "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><VelmPatchbook_Data/>"), readErrorFailedToParseXmlDocument },
        { "wrong root", archive ({}, tableOfContents ({}, "tessarine", "Other")), readErrorInvalidXmlDocument },
        { "no Contents", archive ({}, "<VelmPatchbook_Data><Product>tessarine</Product></VelmPatchbook_Data>"), readErrorInvalidXmlDocument },
        { "no Product", archive ({}, "<VelmPatchbook_Data><Contents/></VelmPatchbook_Data>"), readErrorInvalidXmlDocument },
        { "capital product", archive ({}, tableOfContents ({}, "Tessarine")), readErrorDifferentTargetDevice },
        { "empty product", archive ({}, tableOfContents ({}, "")), readErrorDifferentTargetDevice },
        { "missing program entries", archive ({}, tableOfContents (programElement (0))), readErrorProgramDataMissing },
        { "short program", archive (programEntries (0, 447), tableOfContents (programElement (0))), readErrorFailedToReadProgramBinary },
        { "bad program information", archive ({ { "Prog_000.prog_bin", juce::MemoryBlock (448, true) }, { "Prog_000.prog_info", FileTestSupport::textBlock (information ("cantrelle_ProgramInformation")) } }, tableOfContents (programElement (0))), readErrorFailedToReadProgramInformation },
        { "missing scale", archive ({}, tableOfContents (scaleElement)), readErrorTuneScaleDataMissing },
        { "short scale", archive (scale ("tessarine_TuneScaleInformation", 383), tableOfContents (scaleElement)), readErrorFailedToReadTuneScaleBinary },
        { "third sibling's scale root", archive (scale ("sorvanel_TuneScaleInformation", 384), tableOfContents (scaleElement, "sorvanel")), readErrorFailedToReadTuneScaleInformation },
        { "missing octave", archive ({}, tableOfContents (octaveElement)), readErrorTuneOctDataMissing },
        { "short octave", archive (octave ("tessarine_TuneOctInformation", 35), tableOfContents (octaveElement)), readErrorFailedToReadTuneOctBinary },
        { "bad octave information", archive (octave ("tessarine_TuneScaleInformation", 36), tableOfContents (octaveElement)), readErrorFailedToReadTuneOctInformation },
        { "missing preset information", archive ({}, tableOfContents (presetElement)), readErrorFailedToReadPresetInformation },
        { "bad preset information", archive ({ { "PresetInformation.xml", FileTestSupport::textBlock ("<Preset/>") } }, tableOfContents (presetElement)), readErrorFailedToReadPresetInformation },
    };

    for (const auto& c : cases)
        EXPECT_EQ (readLibrary (c.file), c.expected) << c.what;
}

TEST_F (LibraryFileFixtureTest, SiblingProductsRootsAndCaseRules)
{
    // Element names in any letter case, sibling products and sibling roots.
    const auto scaleEntries = FileTestSupport::Entries {
        { "S.bin", juce::MemoryBlock (384, true) },
        { "S.info", FileTestSupport::textBlock (information ("CANTRELLE_TuneScaleInformation")) },
        { "O.bin", juce::MemoryBlock (36, true) },
        { "O.info", FileTestSupport::textBlock (information ("cantrellevx_TuneOctInformation")) }
    };
    // Element names are written in lower, upper and mixed case, but the entry names keep the exact
    // form they have in the archive. The information roots belong to two sibling products and are
    // accepted here for scales and octaves, whereas the case table above has a program refused for
    // such a root.
    const auto contents = "<tunescaledata><INFORMATION>S.info</INFORMATION><TuneScaleBinary>S.bin</TuneScaleBinary></tunescaledata>"
                          "<TuneOctData><Information>O.info</Information><TuneOctBinary>O.bin</TuneOctBinary></TuneOctData>";

    for (const auto* product : { "tessarine", "cantrelle vx", "cantrelle", "sorvanel", "tessarine module 2" })
    {
        // Written out and not made by tableOfContents, because the outer elements are in lower
        // case here too.
        const auto file = archive (scaleEntries, "<velmpatchbook_data><product>" + juce::String (product)
                                                     + "</product><contents>" + contents + "</contents></velmpatchbook_data>");
        x48061_data::TuneScaleData scale;
        x48061_data::TuneOctData octave;
        // Both readers work on the same archive; each takes its own kind of record and ignores the
        // other.
        EXPECT_EQ (TuneScaleFileReader (&scale).read (file), readNoError) << product;
        EXPECT_EQ (TuneOctFileReader (&octave).read (file), readNoError) << product;
    }

    // Entry names are matched exactly.
    auto wrongCase = archive ({ { "prog_000.prog_bin", juce::MemoryBlock (448, true) },
                               { "Prog_000.prog_info", FileTestSupport::textBlock (information ("tessarine_ProgramInformation")) } },
                             tableOfContents (programElement (0)));
    // The table asks for Prog_000.prog_bin and the archive has prog_000.prog_bin, so the program
    // counts as missing although its information entry is there.
    EXPECT_EQ (readLibrary (wrongCase), readErrorProgramDataMissing);
}

TEST_F (LibraryFileFixtureTest, ListsFollowTheElementsNotTheCounts)
{
    // Claims 100 programs, lists three, one of them without a binary element.
    auto entries = programEntries (0);
    // Each program adds two entries: program 0 is at 0 and 1, program 1 at 2 and 3, program 2 at 4
    // and 5. Program 2 gets 500 bytes, 52 more than a block holds.
    for (int n : { 1, 2 })
        for (auto& entry : programEntries (n, n == 2 ? 500 : 448))
            entries.push_back (entry);

    uint8_t marker[500] = {};
    // The marks are on the first byte of the block, on the last one at 447 and on the first byte
    // beyond it. Reading the long entry must succeed, with the first two marks in their places.
    marker[0] = 0x55;
    marker[447] = 0x66;
    marker[448] = 0x77;
    entries[4].second = juce::MemoryBlock (marker, sizeof (marker)); // Prog_002.prog_bin

    // Without a ProgramBinary element there is nothing to load, so the element is passed over and
    // takes no position in the list.
    const auto skipped = "<ProgramData><Information>Prog_001.prog_info</Information></ProgramData>";
    // The order is deliberate: program 2 stands before program 1, after an incomplete element and
    // an unknown one.
    const auto file = archive (entries, "<VelmPatchbook_Data><Product>tessarine</Product><Contents NumProgramData=\"100\">"
                                            + programElement (0) + skipped + "<Unknown/>" + programElement (2) + programElement (1)
                                            + "</Contents></VelmPatchbook_Data>");

    // Uses the archive reader directly, since it shows the list with the entry names before a
    // library is filled from it.
    ZipLibraryFileReader reader (file);
    ASSERT_EQ (reader.read(), readNoError);
    ASSERT_EQ (reader.getPrograms().size(), 3u);
    // The position comes from the order of the elements, not from the number in the name. Prog_002
    // is the second complete element and so gets index 1.
    EXPECT_EQ (reader.getPrograms()[1].binaryName, "Prog_002.prog_bin");
    EXPECT_EQ (reader.getPrograms()[1].data.getBlock()[0], 0x55);
    EXPECT_EQ (reader.getPrograms()[1].data.getBlock()[447], 0x66);
    EXPECT_EQ (reader.getPrograms()[0].data.getInformation().Programmer, "someone");

    // Loaded as a library: programs 3 to 99 stay initial, and nothing else happens.
    LibraryData library = makeDistinctLibrary();
    ASSERT_EQ (LibraryFileReader (&library).read (file), readNoError);
    // Prog_002 lands at program 1, as in the list above.
    EXPECT_EQ (library.getProgram (1).getBlock()[0], 0x55);
    EXPECT_EQ (library.getProgram (3).getBlock(), ProgramData::getInitialBlock());
    EXPECT_EQ (library.getTuneScale (0).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
}

TEST_F (LibraryFileFixtureTest, PresetInformationCountDefaultsToOneHundred)
{
    const juce::String presetElement = "<PresetInformation><File>PresetInformation.xml</File></PresetInformation>";

    // The first document has no NumOfProg element and gets the default; the second shows that a
    // given number is kept.
    for (const auto& [document, expected] : { std::pair<juce::String, int> { "<tessarine_Preset><DataID>x</DataID></tessarine_Preset>", 100 },
                                              std::pair<juce::String, int> { "<tessarine_Preset><NumOfProg>80</NumOfProg></tessarine_Preset>", 80 } })
    {
        const auto file = archive ({ { "PresetInformation.xml", FileTestSupport::textBlock (document) } }, tableOfContents (presetElement));
        x48061_data::PresetData pack;
        // The archive lists no programs at all, and still the pack is read without an error.
        ASSERT_EQ (PresetFileReader (&pack).read (file), readNoError);
        EXPECT_EQ (pack.getInformation().NumOfProg, expected);
    }
}

//==============================================================================
TEST_F (LibraryFileTest, FailedSavesKeepThePreviousFile)
{
    const auto library = makeDistinctLibrary();
    const auto file = folder.getFile ("kept.tsrnlib");
    ASSERT_EQ (LibraryFileWriter (&library).write (file), writeNoError);
    const auto original = FileTestSupport::readFile (file);
    // An initial library, different from the one on disk, so any byte of it that reached the file
    // would show in the comparison.
    const LibraryData other;

    // A full disk: the stream refuses the bytes.
    {
        // Lives only in this block; the saves after it write normally again. It takes no bytes and
        // returns false, which the save has to report as a write error.
        const FileReplacer::ScopedByteWriter failing ([] (int, const void*, size_t) { return false; });
        EXPECT_EQ (LibraryFileWriter (&other).write (file), writeErrorWriteData);
    }

    // A read-only file is refused.
    ASSERT_TRUE (file.setReadOnly (true));
    // The file stays readable, and the refusal arrives as the code for a file that could not be
    // deleted.
    EXPECT_EQ (LibraryFileWriter (&other).write (file), writeErrorDeleteFile);
    // Needed for the successful save at the end of the test.
    ASSERT_TRUE (file.setReadOnly (false));

    EXPECT_EQ (FileTestSupport::readFile (file), original);
    // This count leaves out hidden files and the next one includes them. Temporaries begin with a
    // dot, so only the second could find one. Both have to come before folder.tsrnlib is created,
    // which would add to the first count.
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"), 1);
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFiles, "*"), 1); // no temporary file left

    // A missing folder and a folder in place of the file.
    EXPECT_EQ (LibraryFileWriter (&other).write (folder.getFile ("missing/library.tsrnlib")), writeErrorOpenFile);
    // A folder already has the wanted name. It gives the same code as a missing parent folder.
    ASSERT_TRUE (folder.getFile ("folder.tsrnlib").createDirectory());
    EXPECT_EQ (LibraryFileWriter (&other).write (folder.getFile ("folder.tsrnlib")), writeErrorOpenFile);

    // Replacing works when nothing is in the way.
    ASSERT_EQ (LibraryFileWriter (&other).write (file), writeNoError);
    // Begins as a copy of the distinct library, so a match with other proves that the new file was
    // read.
    LibraryData loaded = library;
    ASSERT_EQ (LibraryFileReader (&loaded).read (file), readNoError);
    EXPECT_EQ (loaded.getProgram (0).getBlock(), other.getProgram (0).getBlock());
}
} // namespace

namespace
{
TEST (FileErrorMessagesTest, EveryCodeHasItsKeyAndAText)
{
    using x48061_file::FileErrorMessages;

    // Samples from the start, the middle and the end fix the numbering: if a code were inserted or
    // removed in between, the later keys would move. 32 lies past the last key and gives an empty
    // text.
    EXPECT_EQ (FileErrorMessages::getReadErrorKey (0), "ReadErrorNoError");
    EXPECT_EQ (FileErrorMessages::getReadErrorKey (14), "ReadErrorFailedToUncompressZipFile");
    EXPECT_EQ (FileErrorMessages::getReadErrorKey (31), "ReadErrorFailedToImportMapData");
    EXPECT_EQ (FileErrorMessages::getWriteErrorKey (3), "WriteErrorWriteData");
    EXPECT_TRUE (FileErrorMessages::getReadErrorKey (32).isEmpty());

    // Runs up to the declared number of codes, so a code added without a message fails here, and
    // the output names it.
    for (int code = 0; code < x48061_file::numReadResultCodes; ++code)
        EXPECT_TRUE (FileErrorMessages::getReadErrorMessage (code).isNotEmpty()) << code;

    for (int code = 0; code < x48061_file::numWriteResultCodes; ++code)
        EXPECT_TRUE (FileErrorMessages::getWriteErrorMessage (code).isNotEmpty()) << code;
}
} // namespace
