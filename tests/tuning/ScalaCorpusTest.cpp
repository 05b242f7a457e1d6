/*
 * Runs the importer over a folder of real scale and keyboard map files and checks the result codes
 * and the tuning data left in the library. SetUp locates the folder and skips the test where there
 * is none. The scale test imports a file into both kinds of slot. The map test reads a map, writes
 * an equal scale that fits it, imports that and compares the reference note with the map's
 * frequency. A map stays in effect between calls, so it is reset before the next file.
 */
#include "ScalaTestText.h"
#include "TuningModelFixture.h"

#include "file/scala/ScalaDataImporter.h"
#include "support/TemporaryFolder.h"

#include <cmath>
#include <cstdlib>

namespace
{
// The environment variable wins even when its folder does not exist: the path is returned
// unchecked, so a wrong setting skips the tests instead of falling back to the other two places.
juce::File findCorpus()
{
    if (const auto* configured = std::getenv ("PATCHBOOK_SCALA_CORPUS"))
        return juce::File (juce::String::fromUTF8 (configured));

    const auto besideSource = juce::File (PATCHBOOK_SOURCE_DIR).getChildFile ("../shared/corpus/scala");
    if (besideSource.isDirectory())
        return besideSource;

    return juce::File ("/work/shared/corpus/scala");
}

class ScalaCorpusTest : public test::TuningModelFixture
{
protected:
    void SetUp() override
    {
        TuningModelFixture::SetUp();
        corpus = findCorpus();

        if (! corpus.isDirectory())
            GTEST_SKIP() << "No Scala corpus at " << corpus.getFullPathName()
                         << ": set PATCHBOOK_SCALA_CORPUS to a folder of .scl and .kbm files";
    }

    // Searches subfolders too; sorting keeps the order of the files, and so of the log, the same
    // from run to run.
    juce::Array<juce::File> filesOf (const juce::String& pattern) const
    {
        auto files = corpus.findChildFiles (juce::File::findFiles, true, pattern);
        files.sort();
        return files;
    }

    juce::File corpus;
};
} // namespace

TEST_F (ScalaCorpusTest, EveryScaleFileImportsIntoAScaleAndAnOctaveOrIsRefused)
{
    const auto files = filesOf ("*.scl");
    ASSERT_GT (files.size(), 0);

    x48061_file::ScalaDataImporter importer;
    // Counts imports into the scale slot. The bound at the end uses integer division: for 25 files
    // it is 22, so at least 23 must import.
    int imported = 0;

    for (const auto& file : files)
    {
        // Slot 6 takes a 128-note scale and slot 0 an octave tuning, so one file goes through both
        // conversions, which must agree on whether to refuse it.
        selectSlot (6);
        const auto scaleResult = importer.read (file);
        selectSlot (0);
        const auto octaveResult = importer.read (file);

        EXPECT_TRUE (scaleResult == 0 || scaleResult == 30) << file.getFullPathName() << ": " << scaleResult;
        EXPECT_EQ (scaleResult, octaveResult) << file.getFullPathName();

        // Every entry the import writes is a valid 7-bit tuning entry.
        for (const auto byte : library().getTuneScale (0).getBlock())
            ASSERT_LT (byte, 0x80) << file.getFullPathName();

        imported += scaleResult == 0 ? 1 : 0;
        if (scaleResult != 0)
            std::cout << "[ Scala corpus ] refused: " << file.getFullPathName() << "\n";
        undoManager().clearUndoHistory();
    }

    // The collection is made of published, well-formed scales: nearly all import.
    EXPECT_GT (imported, files.size() * 9 / 10) << imported << " of " << files.size();
    std::cout << "[ Scala corpus ] " << imported << " of " << files.size() << " scale files imported\n";
}

TEST_F (ScalaCorpusTest, BrokenFilesAreRefused)
{
    const auto bad = corpus.getChildFile ("tuning-library/bad");
    if (! bad.isDirectory())
        GTEST_SKIP() << "No folder of broken files in " << corpus.getFullPathName();

    // A file that does not exist gives 1, so the 30 expected below also shows that the broken
    // files were found.
    x48061_file::ScalaDataImporter importer;
    selectSlot (6);

    // Fewer pitch lines than the note count, and a pitch line that is a word.
    EXPECT_EQ (importer.read (bad.getChildFile ("missingnote.scl")), 30);
    EXPECT_EQ (importer.read (bad.getChildFile ("badnote.scl")), 30);
}

TEST_F (ScalaCorpusTest, EveryValidKeyboardMapImportsAndTunesItsReferenceNote)
{
    x48061_file::ScalaDataImporter importer;
    test::TemporaryFolder folder;
    int maps = 0;

    for (const auto& file : filesOf ("*.kbm"))
    {
        const auto name = file.getFullPathName();
        const auto result = importer.readMap (file);

        // The folder of broken files holds maps that may be refused.
        if (file.getParentDirectory().getFileName() == "bad")
        {
            EXPECT_TRUE (result == 0 || result == 31) << name << ": " << result;
            // A map from this folder may have been accepted and would then stay in effect for the
            // next file.
            x48061_file::ScalaDataImporter::resetMap();
            continue;
        }

        ASSERT_EQ (result, 0) << name;
        ++maps;

        // An equal scale with as many notes as the map's formal octave (any
        // size for the linear map) keeps the map in effect.
        const auto map = x48061_file::ScalaState::getInstance().getKeyboardMap();
        const auto numNotes = map.isLinear() ? 12 : map.formalOctave;
        ASSERT_GT (numNotes, 0) << name;

        std::vector<std::string> pitches;
        for (int step = 1; step <= numNotes; ++step)
            pitches.push_back (juce::String (step * 1200.0 / numNotes, 6).toStdString());
        const auto scale = folder.getFile ("equal.scl");
        ASSERT_TRUE (scale.replaceWithText (test::scaleFile (pitches)));

        selectSlot (6);
        const auto scaleResult = importer.read (scale);
        selectSlot (0);
        const auto octaveResult = importer.read (scale);
        EXPECT_EQ (octaveResult, scaleResult) << name;

        // Refused only when the reference note falls on an unmapped key.
        const auto size = map.isLinear() ? numNotes : map.getNumEntries();
        // Adding size turns a negative remainder positive: reference note 57 with middle note 60
        // and 12 entries gives -3, then 9.
        const auto position = ((map.referenceNote - map.middleNote) % size + size) % size;
        // A linear map has no entries, so isLinear has to be tested before the index is used.
        const auto referenceUnmapped = ! map.isLinear() && map.mapping[(size_t) position] == x48061_file::ScalaKeyboardMap::unmappedKey;
        EXPECT_EQ (scaleResult, referenceUnmapped ? 30 : 0) << name;

        // The reference note sounds at the reference frequency.
        const auto reference = map.referenceNote;
        // 440 Hz gives 69 and 432 Hz about 68.68. A frequency of 0 gives minus infinity, which the
        // range test below leaves out.
        const auto expected = 69.0 + 12.0 * std::log2 (map.referenceFrequency / 440.0);
        if (scaleResult == 0 && reference >= map.firstNote && reference <= map.lastNote && reference <= 127 && expected >= 0.0 && expected < 127.49)
        {
            const auto entry = library().getTuneScale (0).getEntry (reference);
            EXPECT_NEAR (entry.semitone + entry.getFraction() / 16384.0, expected, 1.0 / 16384.0) << name;
        }

        x48061_file::ScalaDataImporter::resetMap();
        undoManager().clearUndoHistory();
    }

    std::cout << "[ Scala corpus ] " << maps << " keyboard maps imported\n";
}
