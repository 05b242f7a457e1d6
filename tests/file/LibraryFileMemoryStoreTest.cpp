/*
 * Runs virtual synthesizer sessions whose memory lives in a library file. SetUp makes
 * LibraryFileMemoryStore the active store, the options name the file, and a session loads it at
 * its start. One test carries a full library from one session to the next through the file, the
 * other starts a session on a file that is no library and checks that it is left as it was.
 */
#include "application/LibraryFileMemoryStore.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using x48061_data::LibraryData;

/** Installs the library-file store for one test and puts the plain one back. */
class LibraryFileMemoryStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The active store is static and so shared by all sessions. TearDown has to reset it, or
        // tests that run later would use this one.
        x48061_midi::VirtualSynthesizerMemoryStore::setActive (std::make_unique<x48061_application::LibraryFileMemoryStore>());
    }

    void TearDown() override { x48061_midi::VirtualSynthesizerMemoryStore::setActive (nullptr); }

    static x48061_midi::VirtualSynthesizerOptions optionsFor (const juce::File& memoryFile)
    {
        // Built by parsing an argument, the way a command line would set it. A failed parse is
        // only an EXPECT, since the function has to return options.
        x48061_midi::VirtualSynthesizerOptions options;
        EXPECT_TRUE (options.parse ({ "--virtual=" + memoryFile.getFullPathName() })) << options.getError();
        return options;
    }

    /** A library whose every block differs from the initial memory and from each other. */
    static std::unique_ptr<LibraryData> makeDistinctLibrary()
    {
        auto library = std::make_unique<LibraryData>();
        // One buffer serves all three kinds of record, so it has the size of the program block,
        // the largest of them.
        std::vector<uint8_t> bytes (x48061_data::ProgramData::blockSize);
        int seed = 1;

        const auto fill = [&] (auto& record, size_t size)
        {
            // Seed 1 gives 31, 38, 45 and so on, seed 2 gives 62, 69, 76. The mask keeps the
            // values within 0 to 127, the range of a MIDI data byte. As 31 is odd, the first bytes
            // of up to 128 seeds all differ, enough for the 112 records of a library.
            for (size_t i = 0; i < size; ++i)
                bytes[i] = (uint8_t) ((seed * 31 + (int) i * 7) & 0x7f);

            record.setBlock (bytes.data(), size);
            // Counts on across the three loops below, so a scale never repeats the pattern of a
            // program.
            ++seed;
        };

        for (int i = 0; i < LibraryData::numPrograms; ++i)
            fill (library->getProgram (i), x48061_data::ProgramData::blockSize);

        for (int i = 0; i < LibraryData::numTuneScales; ++i)
            fill (library->getTuneScale (i), x48061_data::TuneScaleData::blockSize);

        for (int i = 0; i < LibraryData::numTuneOcts; ++i)
            fill (library->getTuneOct (i), x48061_data::TuneOctData::blockSize);

        return library;
    }

    // Compares blocks only, not the programmer and comment texts. The index in the message tells
    // which record differs.
    static void expectSameBlocks (const LibraryData& expected, const LibraryData& actual)
    {
        for (int i = 0; i < LibraryData::numPrograms; ++i)
            EXPECT_EQ (expected.getProgram (i).getBlock(), actual.getProgram (i).getBlock()) << "program " << i;

        for (int i = 0; i < LibraryData::numTuneScales; ++i)
            EXPECT_EQ (expected.getTuneScale (i).getBlock(), actual.getTuneScale (i).getBlock()) << "scale " << i;

        for (int i = 0; i < LibraryData::numTuneOcts; ++i)
            EXPECT_EQ (expected.getTuneOct (i).getBlock(), actual.getTuneOct (i).getBlock()) << "octave " << i;
    }

    test::TemporaryFolder folder;
};

TEST_F (LibraryFileMemoryStoreTest, MemorySavedByOneSessionIsALibraryFileThatTheNextSessionLoads)
{
    const auto memoryFile = folder.getFile ("memory.tsrnlib");
    const auto written = makeDistinctLibrary();

    {
        x48061_midi::VirtualSynthesizerSession session;
        juce::String error;
        ASSERT_TRUE (session.start (optionsFor (memoryFile), error)) << error;

        // A missing file starts from initial memory.
        expectSameBlocks (LibraryData(), *session.getSynthesizer().getMemory());
        // No save is called. The file checked after this block has to come from this call or from
        // the end of the session.
        session.getSynthesizer().loadMemory (*written);
    }

    ASSERT_TRUE (memoryFile.existsAsFile());

    // Reads with the ordinary library reader, without any session, to show that the memory file is
    // a normal library file.
    LibraryData read;
    ASSERT_EQ (x48061_file::readNoError, x48061_file::LibraryFileReader (&read).read (memoryFile));
    expectSameBlocks (*written, read);

    x48061_midi::VirtualSynthesizerSession second;
    juce::String error;
    ASSERT_TRUE (second.start (optionsFor (memoryFile), error)) << error;
    expectSameBlocks (*written, *second.getSynthesizer().getMemory());
}

TEST_F (LibraryFileMemoryStoreTest, AFileThatIsNoLibraryIsRefusedAndKept)
{
    const auto memoryFile = folder.getFile ("notes.tsrnlib");
    ASSERT_TRUE (memoryFile.replaceWithText ("my own notes"));

    {
        x48061_midi::VirtualSynthesizerSession session;
        juce::String error;
        // The start has to fail and name the file, not begin with initial memory as it does for a
        // missing file.
        EXPECT_FALSE (session.start (optionsFor (memoryFile), error));
        EXPECT_TRUE (error.contains (memoryFile.getFullPathName()));
    }

    // Checked after the session is gone, so that a write at its end would be noticed too.
    EXPECT_EQ ("my own notes", memoryFile.loadFileAsString());
}
} // namespace
