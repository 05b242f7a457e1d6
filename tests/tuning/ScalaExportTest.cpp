#include "ScalaTestText.h"

#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"
#include "file/OctScalaFileWriter.h"
#include "file/ScalaKeyboardMapParser.h"
#include "file/ScalaScaleParser.h"
#include "file/ScalaTuningConverter.h"
#include "file/ScaleScalaFileWriter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

using namespace x48061_file;
using x48061_data::TuneOctData;
using x48061_data::TuneScaleData;
using x48061_data::TuningEntry;

namespace
{
std::string fileText (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data.toString().toStdString();
}

std::string expectedEqualTemperamentScale (const std::string& name)
{
    std::string text = "! " + name + "\r\n!\r\n Export tessarine Librarian juce::File\r\n128\r\n!\r\n";

    for (int note = 1; note <= 128; ++note)
        text.append (" ").append (std::to_string (note * 100)).append (".000000\r\n");

    return text + "! Offset:0.000000\r\n";
}

std::string expectedMap (const std::string& name, int size, const std::string& referenceNote, const std::string& frequency)
{
    std::string text = "! " + name + "\r\n! Export tessarine Librarian juce::File\r\n"
                     + "! Size of map:\r\n" + std::to_string (size) + "\r\n"
                     + "! First MIDI note number to retune:\r\n0\r\n"
                     + "! Last MIDI note number to retune:\r\n127\r\n"
                     + "! Middle note where scale degree 0 is mapped to:\r\n60\r\n"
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
        previousC = std::setlocale (LC_NUMERIC, nullptr);

        for (const auto* name : { "de_DE.UTF-8", "de_DE.utf8", "de_DE" })
        {
            if (std::setlocale (LC_NUMERIC, name) != nullptr)
            {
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

int centsOf (const TuningEntry& entry, int semitone)
{
    return semitone * 100 + TuningEntry::centsFromFraction (entry.getFraction());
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
    EXPECT_EQ (fileText (folder.getFile ("et.kbm")), expectedMap ("et.kbm", 128, "69", "440.000000"));
}

TEST (ScalaExportTest, TextUsesPeriodsUnderADecimalCommaLocale)
{
    DecimalCommaLocale comma;

    if (! comma.isActive())
        GTEST_SKIP() << "No locale with a decimal comma (de_DE.UTF-8) is installed; tools/install-dependencies.sh makes one.";

    char formatted[32];
    std::snprintf (formatted, sizeof (formatted), "%0.1f", 1.5);
    ASSERT_STREQ (formatted, "1,5") << "the locale does not write a decimal comma";

    test::TemporaryFolder folder;
    TuneOctData octave;
    octave.setSemitone (0, 0x7F); // pitch class C half a semitone down: -50 cents
    octave.setFractionHigh (0, 0x40);
    OctScalaFileWriter writer (&octave);

    ASSERT_EQ (writer.write (folder.getFile ("oct.scl")), 0);
    ASSERT_EQ (writer.writeMap (folder.getFile ("oct.kbm")), 0);

    const auto scaleText = fileText (folder.getFile ("oct.scl"));
    EXPECT_NE (scaleText.find ("\r\n12\r\n!\r\n 150.000000\r\n 250.000000\r\n"), std::string::npos) << scaleText;
    EXPECT_NE (scaleText.find (" 1200.000000\r\n! Offset:-50.000000\r\n"), std::string::npos) << scaleText;
    EXPECT_EQ (scaleText.find (','), std::string::npos);

    // 440 Hz half a semitone down is 427.474... Hz.
    EXPECT_EQ (fileText (folder.getFile ("oct.kbm")), expectedMap ("oct.kbm", 12, "69", "427.474060"));
}

TEST (ScalaExportTest, ExportThenImportGivesEveryNoteItsPitchAgain)
{
    test::TemporaryFolder folder;

    TuneScaleData scale;
    for (int note = 0; note < 128; ++note)
    {
        scale.setSemitone (note, juce::jlimit (0, 126, 20 + (note * 7) % 100));
        scale.setFractionHigh (note, (note * 37) % 128);
        scale.setFractionLow (note, (note * 11) % 128);
    }

    TuneOctData octave;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        octave.setSemitone (pitchClass, (pitchClass * 3 - 12) & 0x7F);
        octave.setFractionHigh (pitchClass, (pitchClass * 41) % 128);
        octave.setFractionLow (pitchClass, (pitchClass * 13) % 128);
    }

    const auto readBack = [&] (const juce::String& name, auto& writer) {
        const auto scl = folder.getFile (name + ".scl");
        const auto kbm = folder.getFile (name + ".kbm");
        EXPECT_EQ (writer.write (scl), 0);
        EXPECT_EQ (writer.writeMap (kbm), 0);

        juce::MemoryBlock mapBytes, scaleBytes;
        kbm.loadFileAsData (mapBytes);
        scl.loadFileAsData (scaleBytes);

        ScalaKeyboardMap map;
        ScalaByteReader mapReader ({ (const uint8_t*) mapBytes.getData(), (const uint8_t*) mapBytes.getData() + mapBytes.getSize() });
        EXPECT_TRUE (ScalaKeyboardMapParser::parse (mapReader, map));
        ScalaByteReader scaleReader ({ (const uint8_t*) scaleBytes.getData(), (const uint8_t*) scaleBytes.getData() + scaleBytes.getSize() });
        const auto parsed = ScalaScaleParser::parse (scaleReader);
        EXPECT_TRUE (parsed.has_value());
        EXPECT_EQ (parsed->noteCount, map.formalOctave);
        return std::make_pair (*parsed, map);
    };

    ScaleScalaFileWriter scaleWriter (&scale);
    const auto [scalaScale, scaleMap] = readBack ("scale", scaleWriter);
    const auto notes = ScalaTuningConverter::toScale (scalaScale, &scaleMap);
    ASSERT_TRUE (notes.has_value());
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (centsOf ((*notes)[(size_t) note], (*notes)[(size_t) note].semitone),
                   centsOf (scale.getEntry (note), scale.getSemitone (note))) << note;

    OctScalaFileWriter octaveWriter (&octave);
    const auto [scalaOctave, octaveMap] = readBack ("octave", octaveWriter);
    const auto pitchClasses = ScalaTuningConverter::toOctave (scalaOctave, &octaveMap);
    ASSERT_TRUE (pitchClasses.has_value());
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        EXPECT_EQ (centsOf ((*pitchClasses)[(size_t) pitchClass], TuneOctData::relativeSemitoneFromByte ((*pitchClasses)[(size_t) pitchClass].semitone)),
                   centsOf (octave.getEntry (pitchClass), octave.getRelativeSemitone (pitchClass))) << pitchClass;
}

TEST (ScalaExportTest, WriteFailuresKeepTheExistingFile)
{
    test::TemporaryFolder folder;
    const TuneScaleData scale;
    ScaleScalaFileWriter writer (&scale);

    const auto target = folder.getFile ("kept.scl");
    ASSERT_TRUE (target.replaceWithText ("the user's own scale"));
    ASSERT_TRUE (target.setReadOnly (true));
    EXPECT_EQ (writer.write (target), 1);
    EXPECT_EQ (target.loadFileAsString(), "the user's own scale");

    EXPECT_EQ (writer.write (folder.getFile ("missing folder").getChildFile ("x.scl")), 2);
    EXPECT_EQ (writer.write (folder.getFolder()), 2);

    // Replacing a writable file leaves no temporary file behind.
    ASSERT_TRUE (target.setReadOnly (false));
    EXPECT_EQ (writer.write (target), 0);
    EXPECT_EQ (fileText (target), expectedEqualTemperamentScale ("kept.scl"));
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}
