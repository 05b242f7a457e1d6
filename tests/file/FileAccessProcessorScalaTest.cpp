/*
 * Imports and exports Scala scales and keyboard maps through FileAccessProcessor and compares the
 * tunings in whole cents. The selected slot decides where data goes: slots 0 to 5 are octave
 * tunings, and from 6 on a slot stands for user scale slot - 6. An imported map stays in
 * ScalaState and shapes the scale imports after it, so SetUp() and TearDown() both reset it.
 */
#include "support/TemporaryFolder.h"

#include "application/FileAccessProcessor.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/records/TuningEntry.h"
#include "file/io/FileResultCodes.h"
#include "file/scala/ScalaState.h"

#include <gtest/gtest.h>

namespace
{
using namespace x48061_file;
using x48061_application::FileAccessProcessor;
using x48061_data::SelectedTuningSlot;

/** The Scala operations on real files, into and out of the selected user tuning. */
class FileAccessProcessorScalaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library().initialise();
        // Initialising the library does not go through the undo manager here, so old steps, which
        // belong to the former contents, are cleared too.
        undo().clearUndoHistory();
        application::DataEditStatus::getInstance().setModified (false);
        ScalaState::getInstance().resetMap();
    }

    void TearDown() override
    {
        ScalaState::getInstance().resetMap();
        // The selection is shared by the whole process; putting it back keeps later tests from
        // starting in a slot chosen here.
        SelectedTuningSlot::getInstance().setSlot (SelectedTuningSlot::initialSlot);
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static application::ApplicationUndoManager& undo() { return application::ApplicationUndoManager::getInstance(); }
    static void select (int slot) { SelectedTuningSlot::getInstance().setSlot (slot); }

    juce::File writeText (const juce::String& name, const juce::String& text) const
    {
        const auto file = folder.getFile (name);
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    /** Whole cents of every entry of a block, with the octave's signed semitones. */
    template <typename Block>
    static std::vector<int> centsOf (const Block& block, bool signedSemitones)
    {
        // An entry takes three bytes: semitone, high and low part of the fraction, 7 bits used in
        // each. The loop's bound leaves out an incomplete entry at the end.
        std::vector<int> cents;

        for (size_t i = 0; i + 2 < block.size(); i += 3)
        {
            auto semitone = (int) (block[i] & 0x7f);

            // Two's complement in 7 bits: 127 becomes -1, 64 becomes -64, and 63 stays 63.
            if (signedSemitones && semitone >= 64)
                semitone -= 128;

            // The two parts form a 14-bit number: high 0x40 and low 0 give 64 * 128 = 8192. The
            // fraction is added upwards even below zero, so semitone -1 with a fraction of 25
            // cents is -75.
            const auto fraction = (block[i + 1] & 0x7f) * 128 + (block[i + 2] & 0x7f);
            cents.push_back (semitone * 100 + x48061_data::TuningEntry::centsFromFraction (fraction));
        }

        return cents;
    }

    test::TemporaryFolder folder;
    FileAccessProcessor processor;
};

TEST_F (FileAccessProcessorScalaTest, ScaleImportIsOneUndoStepIntoTheSelectedSlot)
{
    // Scale 2 (slot 7) and octave 3 (slot 2) each take the five-note scale.
    const auto scl = writeText ("pentatonic.scl", "! pentatonic.scl\n!\nFive equal steps\n 5\n!\n 240.0\n 480.0\n 720.0\n 960.0\n 2/1\n");

    for (const auto slot : { 7, 2 })
    {
        SCOPED_TRACE (slot);
        select (slot);
        const auto isOctave = slot < SelectedTuningSlot::numOctaveSlots;
        const auto before = isOctave ? centsOf (library().getTuneOct (slot).getBlock(), true)
                                     : centsOf (library().getTuneScale (slot - 6).getBlock(), false);
        // Reads the library anew at each call, so the same expression serves after import, undo
        // and redo.
        const auto current = [&]
        {
            return isOctave ? centsOf (library().getTuneOct (slot).getBlock(), true)
                            : centsOf (library().getTuneScale (slot - 6).getBlock(), false);
        };

        // The scale's 1/1 is middle C for a user scale, pitch class C for an octave.
        ASSERT_EQ (processor.importScala (scl), readNoError);
        const auto imported = current();
        const auto first = isOctave ? 0 : 60;
        EXPECT_EQ (imported[(size_t) first], first * 100);
        EXPECT_EQ (imported[(size_t) first + 1], first * 100 + 240);
        // Five notes fill a period, so index 6 is one period and one step up. For the user scale
        // that is 6000 + 1440 = 7440 cents.
        EXPECT_EQ (imported[(size_t) first + 6], first * 100 + 1440); // second period: 1200 + 240
        EXPECT_TRUE (application::DataEditStatus::getInstance().isModified());

        ASSERT_TRUE (undo().undo());
        EXPECT_EQ (current(), before);
        ASSERT_TRUE (undo().redo());
        EXPECT_EQ (current(), imported);
    }
}

TEST_F (FileAccessProcessorScalaTest, FailedImportsChangeNothing)
{
    select (6);
    const auto before = library().getTuneScale (0).getBlock();

    // An empty text means that the file is not created, which gives the open error. The short
    // scale promises 3 notes and lists 2. The last map has size 12 but two entries, and its
    // reference key 69 lies 9 keys above middle key 60, where nothing is listed.
    const struct
    {
        juce::String name, text;
        bool map;
        int expected;
    } cases[] = {
        { "missing.scl", {}, false, readErrorOpenFile },
        { "short.scl", "Too few\n 3\n 100.0\n 200.0\n", false, readErrorFailedToImportScalaData },
        { "missing.kbm", {}, true, readErrorOpenFile },
        { "unmapped.kbm", "12\n0\n127\n60\n69\n440.0\n12\n0\nx\n", true, readErrorFailedToImportMapData },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = c.text.isEmpty() ? folder.getFile (c.name) : writeText (c.name, c.text);
        EXPECT_EQ (c.map ? processor.importMap (file) : processor.importScala (file), c.expected);
        EXPECT_EQ (library().getTuneScale (0).getBlock(), before);
        EXPECT_FALSE (undo().canUndo());
        // A map that failed to load must not be remembered, or it would affect the next scale
        // import.
        EXPECT_TRUE (ScalaState::getInstance().getMapFileName().isEmpty());
    }
}

TEST_F (FileAccessProcessorScalaTest, ExportedScaleAndMapImportBackToTheSameCents)
{
    // Octave 2 with an offset of 25 cents and uneven steps above it.
    auto block = library().getTuneOct (1).getBlock();

    for (int i = 0; i < 12; ++i)
    {
        // Runs from 25 cents at i = 0 to 25 + 11 * 117 = 1312 at i = 11, which is stored as
        // semitone 13 and 12 cents.
        const auto cents = 25 + i * 117;
        x48061_data::TuningEntry entry;
        entry.semitone = (uint8_t) (cents / 100);
        entry.setFraction (x48061_data::TuningEntry::fractionFromCents (cents % 100));
        block[(size_t) i * 3] = entry.semitone;
        block[(size_t) i * 3 + 1] = entry.fractionHigh;
        block[(size_t) i * 3 + 2] = entry.fractionLow;
    }

    library().getTuneOct (1).setBlock (block.data(), block.size());
    // Taken from the stored block, so the rounding of cents to a fraction is already part of the
    // expected values.
    const auto exported = centsOf (library().getTuneOct (1).getBlock(), true);

    select (1);
    const auto scl = folder.getFile ("octave.scl");
    const auto kbm = folder.getFile ("octave.kbm");
    ASSERT_EQ (processor.exportScala (scl), writeNoError);
    ASSERT_EQ (processor.exportMap (kbm), writeNoError);
    EXPECT_TRUE (scl.loadFileAsString().startsWith ("! octave.scl\r\n"));
    EXPECT_FALSE (undo().canUndo());

    // The map puts the exported offset back.
    select (4);
    // The map has to come before the scale. A Scala scale starts at 1/1, so the offset of 25 cents
    // can't be held in the .scl file and has to come from the map.
    ASSERT_EQ (processor.importMap (kbm), readNoError);
    EXPECT_EQ (ScalaState::getInstance().getMapFileName(), "octave.kbm");
    ASSERT_EQ (processor.importScala (scl), readNoError);
    EXPECT_EQ (centsOf (library().getTuneOct (4).getBlock(), true), exported);

    // A folder that does not exist cannot take an export.
    EXPECT_EQ (processor.exportScala (folder.getFile ("none/octave.scl")), writeErrorOpenFile);
}
} // namespace
