/*
 * Checks the text that the scale and octave writers produce, and that exported pairs of scale and
 * map lead back to the tuning they came from. A round trip writes the pair into a temporary
 * folder, reads both files with the parsers, hands the results to ScalaTuningConverter and
 * compares the entries in cents. Pairs in the earlier form take the same path, but a helper here
 * writes their map from the offset found in the shared ScalaState after the scale export, so the
 * scale has to be written first.
 */
#include "ScalaTestText.h"

#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"
#include "file/scala/OctScalaFileWriter.h"
#include "file/scala/ScalaKeyboardMapParser.h"
#include "file/scala/ScalaState.h"
#include "file/scala/ScalaScaleParser.h"
#include "file/scala/ScalaTuningConverter.h"
#include "file/scala/ScaleScalaFileWriter.h"
#include "file/scala/TextScalaFileWriter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

using namespace x48061_file;
using x48061_data::TuneOctData;
using x48061_data::TuneScaleData;
using x48061_data::TuningEntry;

namespace
{
// Reads raw bytes, so the carriage returns stay in the text and the comparisons cover line ends
// too.
std::string fileText (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data.toString().toStdString();
}

// Degree 0 is implied and has no line. The 128 pitches run from 100 cents for entry 1 to 12800 for
// the degree that repeats entry 0 one period higher.
std::string expectedEqualTemperamentScale (const std::string& name)
{
    std::string text = "! " + name + "\r\n!\r\n Export tessarine Librarian juce::File\r\n128\r\n!\r\n";

    for (int note = 1; note <= 128; ++note)
        text.append (" ").append (std::to_string (note * 100)).append (".000000\r\n");

    return text + "! Offset:0.000000\r\n";
}

/** The text of an exported keyboard map; the earlier export wrote the same
    lines with middle note 60 and a reference note of its own. */
std::string expectedMap (const std::string& name, int size, const std::string& middleNote, const std::string& referenceNote,
                         const std::string& frequency)
{
    // The size appears twice, as the number of entries and as the formal octave, because an
    // exported scale repeats after its full length. Entry n plays degree n.
    std::string text = "! " + name + "\r\n! Export tessarine Librarian juce::File\r\n"
                     + "! Size of map:\r\n" + std::to_string (size) + "\r\n"
                     + "! First MIDI note number to retune:\r\n0\r\n"
                     + "! Last MIDI note number to retune:\r\n127\r\n"
                     + "! Middle note where scale degree 0 is mapped to:\r\n" + middleNote + "\r\n"
                     + "! Reference note for which frequency is given:\r\n " + referenceNote + "\r\n"
                     + "! Frequency to tune the above note to (floating point e,g 440.0):\r\n " + frequency + "\r\n"
                     + "! Scale degree to consider as formal octave:\r\n" + std::to_string (size) + "\r\n"
                     + "! Mapping.\r\n";

    for (int degree = 0; degree < size; ++degree)
        text.append (" ").append (std::to_string (degree)).append ("\r\n");

    return text;
}

/** Switches the C and C++ number formatting to a decimal comma while alive. */
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
    {
        // A null name asks for the current setting without changing it. The answer is copied into
        // a string because a later setlocale call may overwrite the returned buffer.
        previousC = std::setlocale (LC_NUMERIC, nullptr);

        // Systems spell the name differently; the first one accepted is used, and if none is, the
        // object changes nothing and stays inactive.
        for (const auto* name : { "de_DE.UTF-8", "de_DE.utf8", "de_DE" })
        {
            if (std::setlocale (LC_NUMERIC, name) != nullptr)
            {
                // New C++ streams follow the global C++ locale and printf follows the C one, so
                // both are switched.
                previousCpp = std::locale::global (std::locale (name));
                active = true;
                return;
            }
        }
    }

    ~DecimalCommaLocale()
    {
        std::setlocale (LC_NUMERIC, previousC.c_str());

        if (active)
            std::locale::global (previousCpp);
    }

    bool isActive() const noexcept { return active; }

private:
    std::string previousC;
    std::locale previousCpp;
    bool active = false;
};

// The semitone comes in separately because octave entries hold it as a 7-bit relative value. A
// semitone of -1 with a fraction of half a semitone gives -100 + 50 = -50.
int centsOf (const TuningEntry& entry, int semitone)
{
    return semitone * 100 + TuningEntry::centsFromFraction (entry.getFraction());
}

/** The export writes whole cents: the imported entry lies within one fine
    step (1/16384 semitone) of the exported entry's cents. */
void expectSameCents (const TuningEntry& imported, int importedSemitone, const TuningEntry& exported, int exportedSemitone, int index)
{
    const auto cents = centsOf (exported, exportedSemitone);
    EXPECT_NEAR (importedSemitone + imported.getFraction() / 16384.0, cents / 100.0, 1.0 / 16384.0) << index;
    // A pitch one fine step low can pass the check above and still read as the cent below, which
    // this one catches.
    EXPECT_EQ (centsOf (imported, importedSemitone), cents) << index;
}

TuneScaleData variedScale()
{
    TuneScaleData scale;
    for (int note = 0; note < 128; ++note)
    {
        // The values stay within 20 to 119, so the limit never acts, and they jump back: note 14
        // gives 118, note 15 gives 25. The exported pitches thus fall as well as rise.
        scale.setSemitone (note, juce::jlimit (0, 126, 20 + (note * 7) % 100));
        // 37 and 11 are odd, so over the 128 notes each of the two fraction bytes takes each value
        // from 0 to 127 once.
        scale.setFractionHigh (note, (note * 37) % 128);
        scale.setFractionLow (note, (note * 11) % 128);
    }
    return scale;
}

/** Pitch classes from 12 semitones down to 21 up. */
TuneOctData variedOctave()
{
    TuneOctData octave;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        // Negative semitones are kept in seven bits: -12 & 0x7F is 0x74.
        octave.setSemitone (pitchClass, (pitchClass * 3 - 12) & 0x7F);
        octave.setFractionHigh (pitchClass, (pitchClass * 41) % 128);
        octave.setFractionLow (pitchClass, (pitchClass * 13) % 128);
    }
    return octave;
}

std::vector<uint8_t> bytesOfFile (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    const auto* bytes = static_cast<const uint8_t*> (data.getData());
    return { bytes, bytes + data.getSize() };
}

/** A scale file and its keyboard map, read by the parsers as the import reads them. */
std::pair<ScalaScale, ScalaKeyboardMap> readPair (const juce::File& scl, const juce::File& kbm)
{
    ScalaKeyboardMap map;
    ScalaByteReader mapReader (bytesOfFile (kbm));
    EXPECT_TRUE (ScalaKeyboardMapParser::parse (mapReader, map));
    ScalaByteReader scaleReader (bytesOfFile (scl));
    const auto parsed = ScalaScaleParser::parse (scaleReader);
    EXPECT_TRUE (parsed.has_value());
    // Unless it is linear, a map whose formal octave differs from the scale's note count is
    // dropped by the import, so an exported pair has to agree. The fallback to an empty scale lets
    // a failed parse be reported without reading an empty optional.
    EXPECT_EQ (parsed.value_or (ScalaScale {}).noteCount, map.formalOctave);
    return { parsed.value_or (ScalaScale {}), map };
}

// EXPECT is used here because ASSERT returns without a value and cannot stand in a function that
// has to return one.
template <typename Writer>
std::pair<ScalaScale, ScalaKeyboardMap> exportAndReadBack (const test::TemporaryFolder& folder, const juce::String& name, Writer& writer)
{
    const auto scl = folder.getFile (name + ".scl");
    const auto kbm = folder.getFile (name + ".kbm");
    EXPECT_EQ (writer.write (scl), 0);
    EXPECT_EQ (writer.writeMap (kbm), 0);
    return readPair (scl, kbm);
}

/** The map the earlier export wrote: middle note 60, and the offset of entry 0
    as a reference note 69 - K at 440 Hz moved by the rest of the offset. */
void writeEarlierExportMap (const juce::File& file, int size, float offsetCents)
{
    const auto semitones = offsetCents / 100.0f;
    // Truncation goes towards zero, so the rest keeps the sign of the offset. 2050 cents is 20.5
    // semitones: reference note 69 - 20 = 49 at 440 * 2^(0.5/12), about 452.89 Hz. -1250 cents
    // gives note 81 at about 427.47 Hz.
    const auto wholeSemitones = (int) std::trunc (semitones);
    const auto frequency = 440.0f * std::pow (2.0f, (semitones - (float) wholeSemitones) / 12.0f);
    const auto text = expectedMap (file.getFileName().toStdString(), size, "60", std::to_string (69 - wholeSemitones),
                                   TextScalaFileWriter::formatDecimal (frequency).toStdString());
    ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));
}
} // namespace

TEST (ScalaExportTest, EqualTemperamentScaleAndMapTextExactly)
{
    test::TemporaryFolder folder;
    const TuneScaleData scale;
    ScaleScalaFileWriter writer (&scale);

    ASSERT_EQ (writer.write (folder.getFile ("et.scl")), 0);
    ASSERT_EQ (writer.writeMap (folder.getFile ("et.kbm")), 0);

    EXPECT_EQ (fileText (folder.getFile ("et.scl")), expectedEqualTemperamentScale ("et.scl"));
    // Degree 0 on key 0, which sounds at its equal-tempered 8.1758 Hz.
    EXPECT_EQ (fileText (folder.getFile ("et.kbm")), expectedMap ("et.kbm", 128, "0", "0", "8.175799"));
}

TEST (ScalaExportTest, TextUsesPeriodsUnderADecimalCommaLocale)
{
    DecimalCommaLocale comma;

    if (! comma.isActive())
        GTEST_SKIP() << "No locale with a decimal comma (de_DE.UTF-8) is installed; tools/install-dependencies.sh makes one.";

    char formatted[32];
    std::snprintf (formatted, sizeof (formatted), "%0.1f", 1.5);
    // Proves that the comma is really in force; without it the checks below would show nothing
    // about the locale.
    ASSERT_STREQ (formatted, "1,5") << "the locale does not write a decimal comma";

    test::TemporaryFolder folder;
    TuneOctData octave;
    octave.setSemitone (0, 0x7F); // pitch class C half a semitone down: -50 cents
    octave.setFractionHigh (0, 0x40);
    OctScalaFileWriter writer (&octave);

    ASSERT_EQ (writer.write (folder.getFile ("oct.scl")), 0);
    ASSERT_EQ (writer.writeMap (folder.getFile ("oct.kbm")), 0);

    const auto scaleText = fileText (folder.getFile ("oct.scl"));
    // Pitches are relative to entry 0: with C at -50 cents, C sharp at 100 lies 150 above it and D
    // at 200 lies 250 above. The period stays 1200, and the offset line keeps the -50.
    EXPECT_NE (scaleText.find ("\r\n12\r\n!\r\n 150.000000\r\n 250.000000\r\n"), std::string::npos) << scaleText;
    EXPECT_NE (scaleText.find (" 1200.000000\r\n! Offset:-50.000000\r\n"), std::string::npos) << scaleText;
    EXPECT_EQ (scaleText.find (','), std::string::npos);

    // Middle C (261.6256 Hz) half a semitone down is 254.1776 Hz.
    EXPECT_EQ (fileText (folder.getFile ("oct.kbm")), expectedMap ("oct.kbm", 12, "60", "60", "254.177593"));
}

TEST (ScalaExportTest, ExportThenImportGivesEveryEntryBackWithinAFineStep)
{
    test::TemporaryFolder folder;
    const auto scale = variedScale();
    const auto octave = variedOctave();

    ScaleScalaFileWriter scaleWriter (&scale);
    const auto [scalaScale, scaleMap] = exportAndReadBack (folder, "scale", scaleWriter);
    // A map from the present writer must not be taken for the earlier form, whose reference note
    // has another meaning.
    EXPECT_FALSE (scaleMap.earlierExportForm);
    const auto notes = ScalaTuningConverter::toScale (scalaScale, &scaleMap);
    ASSERT_TRUE (notes.has_value());
    for (int note = 0; note < 128; ++note)
        expectSameCents ((*notes)[(size_t) note], (*notes)[(size_t) note].semitone, scale.getEntry (note), scale.getSemitone (note), note);

    OctScalaFileWriter octaveWriter (&octave);
    const auto [scalaOctave, octaveMap] = exportAndReadBack (folder, "octave", octaveWriter);
    const auto pitchClasses = ScalaTuningConverter::toOctave (scalaOctave, &octaveMap);
    ASSERT_TRUE (pitchClasses.has_value());
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        // The octave conversion returns semitones as 7-bit relative bytes, so 0x74 has to become
        // -12 again before cents can be compared.
        const auto& entry = (*pitchClasses)[(size_t) pitchClass];
        expectSameCents (entry, TuneOctData::relativeSemitoneFromByte (entry.semitone), octave.getEntry (pitchClass),
                         octave.getRelativeSemitone (pitchClass), pitchClass);
    }
}

TEST (ScalaExportTest, PairsOfTheEarlierExportImportToThePitchesTheyWereMadeFrom)
{
    test::TemporaryFolder folder;
    const auto scale = variedScale();
    const auto octave = variedOctave();

    ScaleScalaFileWriter scaleWriter (&scale);
    ASSERT_EQ (scaleWriter.write (folder.getFile ("old scale.scl")), 0);
    // Keep this directly behind the write: the offset comes from shared state and must belong to
    // the scale just exported. Entry 0 of variedScale is 20 semitones with no fraction, so its
    // offset of 2000 cents makes the map say note 49 at 440 Hz.
    writeEarlierExportMap (folder.getFile ("old scale.kbm"), 128, ScalaState::getInstance().getLastScaleOffset());
    const auto [scalaScale, scaleMap] = readPair (folder.getFile ("old scale.scl"), folder.getFile ("old scale.kbm"));
    // Read as an ordinary map, this one would put key 49 at 440 Hz, which is pitch 69, while
    // variedScale has that key at semitone 63. The flag tells the two readings apart.
    EXPECT_TRUE (scaleMap.earlierExportForm);
    const auto notes = ScalaTuningConverter::toScale (scalaScale, &scaleMap);
    ASSERT_TRUE (notes.has_value());
    for (int note = 0; note < 128; ++note)
        expectSameCents ((*notes)[(size_t) note], (*notes)[(size_t) note].semitone, scale.getEntry (note), scale.getSemitone (note), note);

    OctScalaFileWriter octaveWriter (&octave);
    ASSERT_EQ (octaveWriter.write (folder.getFile ("old octave.scl")), 0);
    writeEarlierExportMap (folder.getFile ("old octave.kbm"), 12, ScalaState::getInstance().getLastOctaveOffset());
    const auto [scalaOctave, octaveMap] = readPair (folder.getFile ("old octave.scl"), folder.getFile ("old octave.kbm"));
    EXPECT_TRUE (octaveMap.earlierExportForm);
    const auto pitchClasses = ScalaTuningConverter::toOctave (scalaOctave, &octaveMap);
    ASSERT_TRUE (pitchClasses.has_value());
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        const auto& entry = (*pitchClasses)[(size_t) pitchClass];
        expectSameCents (entry, TuneOctData::relativeSemitoneFromByte (entry.semitone), octave.getEntry (pitchClass),
                         octave.getRelativeSemitone (pitchClass), pitchClass);
    }
}

TEST (ScalaExportTest, WriteFailuresKeepTheExistingFile)
{
    test::TemporaryFolder folder;
    const TuneScaleData scale;
    ScaleScalaFileWriter writer (&scale);

    const auto target = folder.getFile ("kept.scl");
    ASSERT_TRUE (target.replaceWithText ("the user's own scale"));
    ASSERT_TRUE (target.setReadOnly (true));
    // A read-only target gives 1; a parent folder that does not exist, or a folder in place of the
    // file, gives 2.
    EXPECT_EQ (writer.write (target), 1);
    EXPECT_EQ (target.loadFileAsString(), "the user's own scale");

    EXPECT_EQ (writer.write (folder.getFile ("missing folder").getChildFile ("x.scl")), 2);
    EXPECT_EQ (writer.write (folder.getFolder()), 2);

    // Replacing a writable file leaves no temporary file behind.
    ASSERT_TRUE (target.setReadOnly (false));
    EXPECT_EQ (writer.write (target), 0);
    EXPECT_EQ (fileText (target), expectedEqualTemperamentScale ("kept.scl"));
    // The count of one also shows that the failed writes left nothing behind, not even the folder
    // they lacked.
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}
