/*
 * Drives the importer from files on disk to the tuning library and checks what reaches the
 * selected slot, the edit record, the undo history and the transmitted data. The slot decides the
 * conversion: here slots 2 to 4 take an octave tuning, and slots from 6 on take the 128-note scale
 * numbered slot - 6. A map is read first and stays in effect for later scales until one does not
 * fit it or it is reset. Refused files return 1, 30 or 31 and must leave the library and the undo
 * history as they were.
 */
#include "ScalaTestText.h"
#include "TuningModelFixture.h"

#include "data/records/TuneScaleData.h"
#include "file/scala/OctScalaFileWriter.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/scala/ScaleScalaFileWriter.h"
#include "support/TemporaryFolder.h"

#include <filesystem>

using x48061_data::TuningEntry;
using x48061_file::ScalaDataImporter;
using test::entry;

namespace
{
class ScalaImportTest : public test::TuningModelFixture
{
protected:
    juce::File writeFile (const juce::String& name, const std::string& text)
    {
        const auto file = folder.getFile (name);
        // JUCE deletes the target when it is given no bytes, which is why create() follows; that
        // call leaves an existing file alone.
        file.replaceWithData (text.data(), text.size());
        file.create(); // an empty text leaves an empty file
        return file;
    }

    /** A scale slot whose notes all play note 7, so that any import shows. */
    void fillScaleSlot (int scaleSlot)
    {
        // Writes straight into the library, past the undo history, so a test can still expect
        // canUndo() to be false afterwards.
        for (int note = 0; note < 128; ++note)
            library().getTuneScale (scaleSlot).setSemitone (note, 7);
    }

    test::TemporaryFolder folder;
    // The map in effect is not tied to this object: its file name, the note about an unused map
    // and the reset are static.
    ScalaDataImporter importer;
};
} // namespace

TEST_F (ScalaImportTest, EqualTemperamentIntoScaleIsOneUndoStep)
{
    // An initial slot already holds equal temperament, so without this the import would change
    // nothing that the test could see.
    fillScaleSlot (1);
    selectSlot (7);
    const auto before = library().getTuneScale (1).getBlock();

    ASSERT_EQ (importer.read (writeFile ("et.scl", test::scaleFile (test::equalTemperamentCents()))), 0);
    EXPECT_EQ (library().getTuneScale (1).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    // The import also has to refresh the record being edited, not just the library; the last line
    // checks the same after a redo.
    EXPECT_EQ (currentScale().getCurrentRecord().getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    EXPECT_EQ (undoManager().getUndoDescription(), "PasteTuneScale");
    EXPECT_TRUE (application::DataEditStatus::getInstance().isModified());

    ASSERT_TRUE (undoManager().undo());
    EXPECT_EQ (library().getTuneScale (1).getBlock(), before);
    ASSERT_TRUE (undoManager().redo());
    EXPECT_EQ (library().getTuneScale (1).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    EXPECT_EQ (currentScale().getEditEntry (100), entry (100, 0, 0));
}

TEST_F (ScalaImportTest, EqualTemperamentIntoOctaveIsSentWhileTheMicrotuningPageIsActive)
{
    library().getTuneOct (2).setSemitone (5, 9);
    selectSlot (2);
    // Has to come before the import, which sends the octave tuning while this page is active.
    x48061_data::ActivePageStatus::getInstance().setMicrotuningPageActive();

    ASSERT_EQ (importer.read (writeFile ("et.scl", test::scaleFile (test::equalTemperamentCents(), "\r\n"))), 0);
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        EXPECT_EQ (library().getTuneOct (2).getEntry (pitchClass), entry (pitchClass, 0, 0));
    EXPECT_EQ (undoManager().getUndoDescription(), "PasteTuneOct");
    // Ends the test on an empty list, because back() needs at least one element.
    ASSERT_FALSE (transmission.octaves.empty());
    EXPECT_EQ (transmission.octaves.back().getBlock(), x48061_data::TuneOctData::getInitialBlock());
}

TEST_F (ScalaImportTest, RefusedFilesChangeNothing)
{
    fillScaleSlot (0);
    selectSlot (6);
    const auto before = library().getTuneScale (0).getBlock();

    EXPECT_EQ (importer.read (folder.getFile ("missing.scl")), 1);
    // The count line says 5 but four pitches follow. Content that cannot be used gives 30, a file
    // that is not there gives 1.
    EXPECT_EQ (importer.read (writeFile ("short.scl", test::scaleFile ({ "100.0", "200.0", "300.0", "400.0" }, "\n", 5))), 30);
    EXPECT_EQ (importer.read (writeFile ("empty.scl", "")), 30);
    EXPECT_EQ (importer.readMap (folder.getFile ("missing.kbm")), 1);

    EXPECT_EQ (library().getTuneScale (0).getBlock(), before);
    EXPECT_FALSE (undoManager().canUndo());
}

TEST_F (ScalaImportTest, MapInEffectUntilAScaleOfAnotherSizeDiscardsIt)
{
    selectSlot (6);
    // A frequency of 0 lies infinitely far down, as log2 (0) is minus infinity. The map is still
    // accepted, so the entries below show the lower bound of both conversions.
    ASSERT_EQ (importer.readMap (writeFile ("zero.kbm", test::mapFile (12, 0, 127, 60, "69", "0", 12, test::identityMapping (12)))), 0);
    EXPECT_EQ (ScalaDataImporter::getMapFileName(), "zero.kbm");

    // A refused map leaves the one in effect alone.
    const auto shortMap = test::mapFile (12, 0, 127, 60, "69", "440.0", 12, test::identityMapping (11));
    // Eleven entries follow where the size says 12; a refused map gives 31.
    EXPECT_EQ (importer.readMap (writeFile ("short.kbm", shortMap)), 31);
    EXPECT_EQ (ScalaDataImporter::getMapFileName(), "zero.kbm");

    // With a frequency of 0 every mapped note falls to the bottom.
    ASSERT_EQ (importer.read (writeFile ("et.scl", test::scaleFile (test::equalTemperamentCents()))), 0);
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (library().getTuneScale (0).getEntry (note), entry (0, 0, 0));

    selectSlot (3);
    ASSERT_EQ (importer.read (writeFile ("et.scl", test::scaleFile (test::equalTemperamentCents()))), 0);
    // 0x73 as a 7-bit relative value is 115 - 128 = -13, and 0x40 adds half a semitone, so each
    // pitch class stops at -12.5.
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        EXPECT_EQ (library().getTuneOct (3).getEntry (pitchClass), entry (0x73, 0x40, 0x00));
    EXPECT_EQ (ScalaDataImporter::getMapFileName(), "zero.kbm");
    EXPECT_EQ (ScalaDataImporter::getUnusedMapNote(), "") << "the map was used";

    // A seven-note scale does not fit the map of 12: the map goes, the scale
    // is laid from middle C without it, up and down.
    selectSlot (8);
    // Seven keys now span an octave. Key 73 is 13 keys up, one period and degree 6: 60 + 12 + 11 =
    // 83. Key 59 is degree 6 of the period below: 48 + 11 = 59. Key 0 is 60 keys down, nine
    // periods below plus degree 3: 60 - 108 + 5 = -43, which is held at 0.
    ASSERT_EQ (importer.read (writeFile ("seven.scl", test::scaleFile ({ "200.0", "400.0", "500.0", "700.0", "900.0", "1100.0", "1200.0" }))), 0);
    EXPECT_EQ (ScalaDataImporter::getMapFileName(), "");
    const auto note = ScalaDataImporter::getUnusedMapNote();
    EXPECT_TRUE (note.contains ("zero.kbm") && note.contains ("12") && note.contains ("7")) << note;
    EXPECT_EQ (library().getTuneScale (2).getEntry (60), entry (60, 0, 0));
    EXPECT_EQ (library().getTuneScale (2).getEntry (61), entry (62, 0, 0));
    EXPECT_EQ (library().getTuneScale (2).getEntry (67), entry (72, 0, 0));
    EXPECT_EQ (library().getTuneScale (2).getEntry (73), entry (83, 0, 0));
    EXPECT_EQ (library().getTuneScale (2).getEntry (59), entry (59, 0, 0));
    EXPECT_EQ (library().getTuneScale (2).getEntry (53), entry (48, 0, 0));
    EXPECT_EQ (library().getTuneScale (2).getEntry (0), entry (0, 0, 0)); // below the lowest pitch

    // The note is about the import just made: the next one has no map to leave out.
    ASSERT_EQ (importer.read (writeFile ("et.scl", test::scaleFile (test::equalTemperamentCents()))), 0);
    EXPECT_EQ (ScalaDataImporter::getUnusedMapNote(), "");

    ScalaDataImporter::resetMap();
    EXPECT_EQ (ScalaDataImporter::getMapFileName(), "");
}

TEST_F (ScalaImportTest, TheLinearMapFitsEveryScale)
{
    // Size 0, A at 432 Hz, formal octave 0: a seven-note scale keeps it.
    ASSERT_EQ (importer.readMap (writeFile ("linear.kbm", test::mapFile (0, 0, 127, 60, "69", "432", 0, {}))), 0);
    selectSlot (6);
    ASSERT_EQ (importer.read (writeFile ("seven.scl", test::scaleFile ({ "200.0", "400.0", "500.0", "700.0", "900.0", "1100.0", "1200.0" }))), 0);
    EXPECT_EQ (ScalaDataImporter::getMapFileName(), "linear.kbm");

    // Key 69 (degree 2 one period up) sounds at 432 Hz, 0.3177 semitones
    // below A; middle C is 16 semitones lower, key 67 one period higher.
    EXPECT_EQ (library().getTuneScale (0).getEntry (69), entry (68, 0x57, 0x2B));
    // 68.68233 - 16 is 52.68233. The fraction times 16384 is cut to 11179, or 87 * 128 + 43, hence
    // the bytes 0x57 and 0x2B. The 16 comes from key 69 lying nine keys up, one period and degree
    // 2: 12 + 4.
    EXPECT_EQ (library().getTuneScale (0).getEntry (60), entry (52, 0x57, 0x2B));
    EXPECT_EQ (library().getTuneScale (0).getEntry (67), entry (64, 0x57, 0x2B));
}

TEST_F (ScalaImportTest, AnUnmappedReferenceNoteRefusesTheImport)
{
    selectSlot (6);
    const auto whiteKeys = test::mapFile (12, 0, 127, 59, "69", "440", 12, { "0", "x", "2", "x", "4", "5", "x", "7", "x", "9", "x", "11" });
    // 69 - 59 = 10, and entry 10, counted from 0, is an x. The map itself is accepted; it is the
    // import of a scale that needs a pitch for the reference note.
    ASSERT_EQ (importer.readMap (writeFile ("white.kbm", whiteKeys)), 0);
    // Filled after the slot was selected, so the edit record still has the initial block, which is
    // what the check further down expects.
    fillScaleSlot (0);
    const auto before = library().getTuneScale (0).getBlock();

    EXPECT_EQ (importer.read (writeFile ("et.scl", test::scaleFile (test::equalTemperamentCents()))), 30);
    EXPECT_EQ (library().getTuneScale (0).getBlock(), before);
    EXPECT_EQ (currentScale().getCurrentRecord().getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    EXPECT_FALSE (undoManager().canUndo());
}

TEST_F (ScalaImportTest, FilesFarLargerThanAnyRealOneAreRefusedUnread)
{
    fillScaleSlot (0);
    selectSlot (6);
    const auto before = library().getTuneScale (0).getBlock();

    // A gigabyte without data blocks: refused from its size, before any read.
    for (const auto* name : { "huge.scl", "huge.kbm" })
    {
        ASSERT_TRUE (folder.getFile (name).create());
        std::filesystem::resize_file (folder.getFile (name).getFullPathName().toStdString(), 1ll << 30);
    }

    EXPECT_EQ (importer.read (folder.getFile ("huge.scl")), 30);
    EXPECT_EQ (importer.readMap (folder.getFile ("huge.kbm")), 31);
    EXPECT_EQ (library().getTuneScale (0).getBlock(), before);

    // A real scale followed by comments up to the bound imports; one byte more is refused.
    auto text = test::scaleFile (test::equalTemperamentCents());
    const std::string comment = "! " + std::string (1000, 'c') + "\n";
    // A comment line has 1003 bytes. The loop ends with the text still below the bound, so the
    // count of filler characters, the bound less the size less 1 for the newline, cannot fall
    // below 0. The text then has exactly maxFileBytes bytes.
    while (text.size() + comment.size() < (size_t) x48061_file::ScalaDataImporter::maxFileBytes)
        text += comment;
    text += std::string ((size_t) x48061_file::ScalaDataImporter::maxFileBytes - text.size() - 1, '!') + "\n";

    ASSERT_EQ (importer.read (writeFile ("bound.scl", text)), 0);
    EXPECT_EQ (library().getTuneScale (0).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    // The accepted import replaced the slot's contents; this restores what was saved at the start,
    // so the last comparison can tell a refusal from an import.
    fillScaleSlot (0);
    EXPECT_EQ (importer.read (writeFile ("beyond.scl", text + "\n")), 30);
    EXPECT_EQ (library().getTuneScale (0).getBlock(), before);
}

TEST_F (ScalaImportTest, PitchesThatAreInfiniteOrNotANumberRefuseTheImport)
{
    fillScaleSlot (0);
    selectSlot (6);
    const auto before = library().getTuneScale (0).getBlock();

    // A pitch without a period is a ratio. Its logarithm is infinite for 1/0, minus infinite for
    // 0, and not a number for 0/0 and -3/2. Good pitches on either side show that one bad line
    // refuses the whole file.
    for (const auto* pitch : { "1/0", "0", "0/0", "-3/2" })
        EXPECT_EQ (importer.read (writeFile ("bad.scl", test::scaleFile ({ "100.0", pitch, "2/1" }))), 30) << pitch;

    EXPECT_EQ (library().getTuneScale (0).getBlock(), before);
    EXPECT_FALSE (undoManager().canUndo());
}

TEST_F (ScalaImportTest, ExportedScaleAndOctaveImportBackToTheirPitches)
{
    auto& scale = library().getTuneScale (4);
    for (int note = 0; note < 128; ++note)
    {
        scale.setSemitone (note, 30 + (note * 5) % 90);
        scale.setFractionHigh (note, (note * 29) % 128);
    }
    auto& octave = library().getTuneOct (4);
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        // Covers -3 to 19 semitones; -3 & 0x7F is 0x7D.
        octave.setSemitone (pitchClass, (pitchClass * 2 - 3) & 0x7F);
        octave.setFractionHigh (pitchClass, (pitchClass * 43) % 128);
    }

    // These are copies, because initialise() resets the slots that scale and octave refer to.
    // After that reset, the values compared at the end can come from the files alone.
    const x48061_data::TuneScaleData exportedScale (scale);
    const x48061_data::TuneOctData exportedOctave (octave);

    x48061_file::ScaleScalaFileWriter scaleWriter (&exportedScale);
    ASSERT_EQ (scaleWriter.write (folder.getFile ("s.scl")), 0);
    ASSERT_EQ (scaleWriter.writeMap (folder.getFile ("s.kbm")), 0);
    x48061_file::OctScalaFileWriter octaveWriter (&exportedOctave);
    ASSERT_EQ (octaveWriter.write (folder.getFile ("o.scl")), 0);
    ASSERT_EQ (octaveWriter.writeMap (folder.getFile ("o.kbm")), 0);

    library().initialise();

    selectSlot (10);
    // The map has to be read before its scale to be in effect for it. The octave's map of 12 later
    // takes the place of this one of 128.
    ASSERT_EQ (importer.readMap (folder.getFile ("s.kbm")), 0);
    ASSERT_EQ (importer.read (folder.getFile ("s.scl")), 0);
    selectSlot (4);
    ASSERT_EQ (importer.readMap (folder.getFile ("o.kbm")), 0);
    ASSERT_EQ (importer.read (folder.getFile ("o.scl")), 0);

    // The export writes whole cents, so finer fractions are lost on the way and the comparison is
    // made in cents.
    const auto cents = [] (const TuningEntry& value, int semitone) {
        return semitone * 100 + TuningEntry::centsFromFraction (value.getFraction());
    };

    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (cents (library().getTuneScale (4).getEntry (note), library().getTuneScale (4).getSemitone (note)),
                   cents (exportedScale.getEntry (note), exportedScale.getSemitone (note))) << note;

    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        EXPECT_EQ (cents (library().getTuneOct (4).getEntry (pitchClass), library().getTuneOct (4).getRelativeSemitone (pitchClass)),
                   cents (exportedOctave.getEntry (pitchClass), exportedOctave.getRelativeSemitone (pitchClass))) << pitchClass;
}
