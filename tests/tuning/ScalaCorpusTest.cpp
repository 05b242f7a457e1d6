#include "TuningModelFixture.h"

#include "file/ScalaDataImporter.h"

#include <cstdlib>

namespace
{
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
    int imported = 0;

    for (const auto& file : files)
    {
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

    x48061_file::ScalaDataImporter importer;
    selectSlot (6);

    // Fewer pitch lines than the note count, and a pitch line that is a word.
    EXPECT_EQ (importer.read (bad.getChildFile ("missingnote.scl")), 30);
    EXPECT_EQ (importer.read (bad.getChildFile ("badnote.scl")), 30);
}

TEST_F (ScalaCorpusTest, EveryKeyboardMapReadsOrIsRefused)
{
    x48061_file::ScalaDataImporter importer;

    for (const auto& file : filesOf ("*.kbm"))
    {
        const auto result = importer.readMap (file);
        EXPECT_TRUE (result == 0 || result == 31) << file.getFullPathName() << ": " << result;
        x48061_file::ScalaDataImporter::resetMap();
    }
}
