/*
 * Feeds the readers input that is too large, too varied, of the wrong kind or changing under their
 * hands. The first test works on text alone and counts elements, attributes and names against the
 * parser's limits. The fixture tests work on files: one swaps a library while it is being read,
 * the other compares the outcomes of BoundedFileReader with the codes that LibraryFileReader makes
 * of them.
 */
#include "FileTestSupport.h"
#include "support/TemporaryFolder.h"

#include "data/library/LibraryData.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/BoundedXmlParser.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace
{
using namespace x48061_file;
using test::FileTestSupport;
using x48061_data::LibraryData;
using Parser = file::BoundedXmlParser;

/** "<r>" + count times the piece (with {} replaced by the index) + "</r>". */
juce::String repeated (const char* piece, int count, const char* open = "<r>", const char* close = "</r>")
{
    // For example the piece a{}="" with count 2, opened by "<r " and closed by "/>", gives one
    // element r with the attributes a0 and a1. Every {} in a piece gets the same index.
    juce::MemoryOutputStream text;
    text << open;

    for (int i = 0; i < count; ++i)
        text << juce::String (piece).replace ("{}", juce::String (i));

    text << close;
    return text.toString();
}

TEST (BoundedXmlParserTest, DocumentsHoldAtMostTheBoundedElementsAttributesAndDistinctNames)
{
    struct Case
    {
        const char* what;
        juce::String text;
        bool accepted;
    };

    // The root counts as well. Its name r is one of the distinct names, so maxDistinctNames - 1
    // attributes reach the bound exactly and one more passes it; in the same way r is one of the
    // elements. In the last case only r, e and v are names, however many rounds there are.
    const Case cases[] {
        { "distinct attribute names at the bound", repeated ("a{}=\"\" ", Parser::maxDistinctNames - 1, "<r ", "/>"), true },
        { "distinct attribute names past the bound", repeated ("a{}=\"\" ", Parser::maxDistinctNames, "<r ", "/>"), false },
        { "200,000 distinct attribute names", repeated ("a{}=\"\" ", 200000, "<r ", "/>"), false },
        { "distinct element names past the bound", repeated ("<e{}/>", Parser::maxDistinctNames), false },
        { "elements at the bound", repeated ("<e/>", Parser::maxElements - 1), true },
        { "elements past the bound", repeated ("<e/>", Parser::maxElements), false },
        { "attributes of one name past the bound", repeated ("a=\"\" ", Parser::maxAttributes + 1, "<r ", "/>"), false },
        { "names in values, comments and character data are no names",
          repeated ("<e v=\"n{} m{}\"/><!-- c{} --><![CDATA[<d{}/>]]>", 2000), true },
    };

    for (const auto& testCase : cases)
        EXPECT_EQ (Parser::parse (testCase.text) != nullptr, testCase.accepted) << testCase.what;

    // The documents of one file: the same names again and again are read,
    // new names in every document only up to the bound of the file.
    const auto namesPerDocument = Parser::maxDistinctNames / 2;
    // The number of documents whose names fit into one file if each brings namesPerDocument new
    // ones.
    const auto documentsWithinBound = Parser::maxDistinctNamesPerFile / namesPerDocument;
    Parser::FileNames sameNames, newNames;

    // Goes one document past that number, so that the refusal is seen to last.
    for (int document = 0; document <= documentsWithinBound; ++document)
    {
        // One attribute fewer, because r makes up the number. From the second document on, no name
        // is new.
        const auto same = repeated ("a{}=\"\" ", namesPerDocument - 1, "<r ", "/>");
        const auto fresh = repeated ((juce::String (document) + "_a{}=\"\" ").toRawUTF8(), namesPerDocument, "<r ", "/>");
        EXPECT_NE (Parser::parse (same, sameNames), nullptr) << document;
        // r is new once, in the first document, and uses up one place. With 10 names per document
        // and 40 per file, the totals are 11, 21, 31 and 41: the fourth document is already over,
        // so only documents 0 to 2 are accepted. Hence the - 1.
        EXPECT_EQ (Parser::parse (fresh, newNames) != nullptr, document < documentsWithinBound - 1) << document;
    }
}

class HostileFileReadingTest : public ::testing::Test
{
protected:
    juce::File writeLibrary (const juce::String& name, const juce::String& programmer)
    {
        LibraryData library;

        // All programs of a file carry the same programmer, so two different programmers in one
        // loaded library mean that it was read from two files.
        for (int i = 0; i < LibraryData::numPrograms; ++i)
            library.getProgram (i).setInformation ({ programmer, juce::String (i) });

        const auto file = folder.getFile (name);
        EXPECT_EQ (LibraryFileWriter (&library).write (file), writeNoError);
        return file;
    }

    test::TemporaryFolder folder;
};

TEST_F (HostileFileReadingTest, ALibraryReplacedWhileItIsReadReadsAsOneVersion)
{
    const auto first = writeLibrary ("first.tsrnlib", "First");
    const auto second = writeLibrary ("second.tsrnlib", "Second");
    const auto target = folder.getFile ("swapped.tsrnlib");
    ASSERT_TRUE (first.copyFileTo (target));

    // Another process saving: a copy renamed over the target, again and again.
    std::atomic<bool> stop { false };
    // rename swaps the name in one step, and a file already open stays the old one. A reader that
    // opened the path twice during one read could get parts of both.
    std::thread swapper ([&]
    {
        // In the same folder as the target, since rename does not work across file systems.
        const auto copy = folder.getFile (".copy");

        // Starts with the second library, because the target begins as a copy of the first.
        for (int round = 0; ! stop; ++round)
            if ((round % 2 == 0 ? second : first).copyFileTo (copy))
                std::rename (copy.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8());
    });

    // Counted and not asserted: leaving the test early would destroy a thread that still runs,
    // which ends the whole program.
    int failures = 0, mixed = 0;

    for (int i = 0; i < 200; ++i)
    {
        LibraryData library;
        failures += LibraryFileReader (&library).read (target) != readNoError ? 1 : 0;

        const auto programmer = library.getProgram (0).getInformation().Programmer;

        for (int p = 1; p < LibraryData::numPrograms; ++p)
            mixed += library.getProgram (p).getInformation().Programmer != programmer ? 1 : 0;
    }

    // Must come before join, which would otherwise wait forever.
    stop = true;
    swapper.join();
    EXPECT_EQ (failures, 0);
    EXPECT_EQ (mixed, 0);
}

TEST_F (HostileFileReadingTest, MissingUnreadableAndOversizedFilesAreToldApart)
{
    using Outcome = file::BoundedFileReader::Outcome;

    // Sparse: a file far over the bound that takes no disk space.
    const auto huge = folder.getFile ("huge.tsrnlib");
    FileTestSupport::writeFile (huge, FileTestSupport::textBlock ("PK"));
    // truncate also lengthens a file. The size is one byte over the limit, the smallest that has
    // to be refused.
    ASSERT_EQ (::truncate (huge.getFullPathName().toRawUTF8(), file::MemoryBasedZipUncompressor::maxArchiveSize + 1), 0);
    ASSERT_TRUE (folder.getFile ("folder.tsrnlib").createDirectory());

    // BoundedFileReader tells a missing file from a folder, but the library reader gives both the
    // same code. A file that is too large gets the code for a failed uncompressing.
    const struct
    {
        const char* name;
        Outcome outcome;
        int readCode;
    } cases[] {
        { "missing.tsrnlib", Outcome::missing, readErrorOpenFile },
        { "folder.tsrnlib", Outcome::notRegularFile, readErrorOpenFile },
        { "huge.tsrnlib", Outcome::tooLarge, readErrorFailedToUncompressZipFile },
    };

    for (const auto& testCase : cases)
    {
        const auto file = folder.getFile (testCase.name);
        juce::MemoryBlock bytes;
        EXPECT_EQ (file::BoundedFileReader::read (file, file::MemoryBasedZipUncompressor::maxArchiveSize, bytes), testCase.outcome)
            << testCase.name;
        // No refusal may leave part of a file in the caller's block.
        EXPECT_TRUE (bytes.isEmpty()) << testCase.name;

        LibraryData library;
        EXPECT_EQ (LibraryFileReader (&library).read (file), testCase.readCode) << testCase.name;
    }
}
} // namespace
