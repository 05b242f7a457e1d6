/*
 * Imports, exports and applies tunings with the command line tool, then reads the stored bytes
 * back through `show --json` to see what really reached the library. Each test starts from the
 * initial lib.tsrnlib and the meantone.scl that the fixture's constructor makes. tuningData()
 * gives an entry's bytes as hex for exact comparisons, and pitchesOf() decodes them into
 * semitones, so that pitches can be compared with values worked out by hand within a rounding
 * tolerance. The last tests check that a failing command reports the right status and that failed
 * imports leave the library untouched.
 */
#include "cli/CliTestFixture.h"

#include "data/records/TuneOctData.h"
#include "data/records/TuningTemplates.h"

#include <algorithm>
#include <filesystem>

namespace
{
using test::CliTestFixture;

// In a Scala file a pitch with a period is in cents and one without is a ratio, so 2/1 closes the
// scale at 1200 cents. The 1/1 is implied and not counted among the 12 notes.
constexpr const char* meantoneScale = "! meantone.scl\n"
                                      "!\n"
                                      "Quarter-comma meantone\n"
                                      " 12\n"
                                      "!\n"
                                      " 76.04900\n 193.15686\n 310.26471\n 386.31371\n 503.42157\n 579.47057\n"
                                      " 696.57843\n 772.62743\n 889.73529\n 1006.84314\n 1082.89214\n 2/1\n";

class CliTuningTest : public CliTestFixture
{
protected:
    // A fatal failure inside makeLibrary() during construction makes GoogleTest skip the test
    // body, so no test runs without its library.
    CliTuningTest()
    {
        makeLibrary ("lib.tsrnlib");
        file ("meantone.scl").replaceWithText (meantoneScale);
    }

    // `kind` is the JSON key, "scales" or "octaves", and `index` counts from 0, so --octave=2 is
    // read with index 1. The tool runs again on each call, so the data is never stale.
    juce::String tuningData (const char* kind, int index) { return showJson ("lib.tsrnlib")[kind][index]["data"].toString(); }

    /** The pitches of a user tuning in semitones (entry 0 first), from the
        data that `show` prints; octave semitones are 7-bit two's complement. */
    std::vector<double> pitchesOf (const char* kind, int index)
    {
        juce::MemoryBlock bytes;
        bytes.loadFromHexString (tuningData (kind, index));
        const auto* data = static_cast<const uint8_t*> (bytes.getData());
        std::vector<double> pitches;

        // Each entry takes three bytes: semitone, high and low 7 bits of the fraction. The bound
        // drops an incomplete entry at the end, and empty data gives an empty vector.
        for (size_t entry = 0; entry + 2 < bytes.getSize(); entry += 3)
        {
            // Only octave entries are signed, so a byte of 127 means -1 there but key 127 in a
            // scale.
            const auto semitone = juce::String (kind) == "octaves" && data[entry] >= 64 ? data[entry] - 128 : data[entry];
            // The two 7-bit halves form a fraction of 16384 that is added upwards, also below
            // zero. Bytes 60, 64, 0 give 60 + 8192 / 16384 = 60.5, and in an octave 127, 64, 0
            // give -0.5.
            pitches.push_back (semitone + ((data[entry + 1] << 7) | data[entry + 2]) / 16384.0);
        }

        return pitches;
    }
};

/** One fine step of a tuning entry, and half a cent: how far a pitch may move
    when it goes through a Scala file, which holds whole cents. */
constexpr double fineStep = 1.0 / 16384.0;
// A cent is 0.01 semitone, so rounding to the nearest whole cent moves a pitch by 0.005 at most.
constexpr double halfCent = 0.005;
} // namespace

TEST_F (CliTuningTest, ScalaImportAndExportRoundTrip)
{
    const auto imported = run ({ "import-scala", path ("lib.tsrnlib"), "--octave=2", path ("meantone.scl") });
    ASSERT_EQ (imported.exitCode, 0) << imported.err;

    const auto octave2 = tuningData ("octaves", 1);
    // 36 bytes are the twelve notes of an octave at three bytes each. The group size of 0 leaves
    // out the spaces, to match the form in which `show` prints the data.
    const auto initialOctave = juce::String::toHexString (x48061_data::TuneOctData::getInitialBlock().data(), 36, 0);
    EXPECT_NE (octave2, initialOctave);

    const auto exported = run ({ "export-scala", path ("lib.tsrnlib"), "--octave=2", path ("out.scl"), "--map=" + path ("out.kbm") });
    ASSERT_EQ (exported.exitCode, 0) << exported.err;
    EXPECT_TRUE (file ("out.scl").loadFileAsString().isNotEmpty());
    EXPECT_TRUE (file ("out.kbm").existsAsFile());

    const auto scalaText = file ("out.scl").loadFileAsString();
    // The 76.04900 cents of the source come out as 76, and the ratio 2/1 comes out as 1200 cents.
    // The line ends belong to the pattern, so each must be a whole line.
    EXPECT_TRUE (scalaText.contains ("\n 76.000000\r\n")) << scalaText;
    EXPECT_TRUE (scalaText.contains ("\n 1200.000000\r\n")) << scalaText;

    // Scala files hold whole cents: importing the export and exporting again
    // gives the same notes.
    const auto reimported = run ({ "import-scala", path ("lib.tsrnlib"), "--octave=3", path ("out.scl") });
    ASSERT_EQ (reimported.exitCode, 0) << reimported.err;
    ASSERT_EQ (run ({ "export-scala", path ("lib.tsrnlib"), "--octave=3", path ("again.scl") }).exitCode, 0);
    // Compares only what follows the note count, so differences in the header text above it do not
    // matter.
    EXPECT_EQ (file ("again.scl").loadFileAsString().fromFirstOccurrenceOf ("12\r\n", false, false),
               scalaText.fromFirstOccurrenceOf ("12\r\n", false, false));

    const auto intoScale = run ({ "import-scala", path ("lib.tsrnlib"), "--scale=6", path ("meantone.scl"), "--map=" + path ("out.kbm") });
    ASSERT_EQ (intoScale.exitCode, 0) << intoScale.err;
    // Scale 1 has not been touched in this test and so stands for the initial tuning.
    EXPECT_NE (tuningData ("scales", 5), tuningData ("scales", 0));
}

TEST_F (CliTuningTest, ExportedPairsImportBackWhereTheyWere)
{
    // A scale laid out by a map with A at 415 Hz: every note away from equal
    // temperament, and the octave's C below C.
    file ("a415.kbm").replaceWithText ("! a415.kbm\n12\n0\n127\n60\n69\n415.0\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    ASSERT_EQ (run ({ "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("meantone.scl"), "--map=" + path ("a415.kbm") }).exitCode, 0);
    ASSERT_EQ (run ({ "import-scala", path ("lib.tsrnlib"), "--octave=1", path ("meantone.scl"), "--map=" + path ("a415.kbm") }).exitCode, 0);
    // Key 69 at 415 Hz lies at 69 + 12 * log2 (415 / 440) = 67.987 semitones. The scale's ninth
    // degree is 8.897 above C, which puts middle C at 59.090, or -0.910 within the octave. This
    // makes sure that the round trip covers a negative entry.
    ASSERT_LT (pitchesOf ("octaves", 0)[0], 0.0);

    // Exports slot 1 and imports the pair into slot 2, so the original stays available for
    // comparison and an import that did nothing would be noticed.
    for (const auto* kind : { "scale", "octave" })
    {
        SCOPED_TRACE (kind);
        const auto collection = juce::String (kind) + "s";
        const auto out = juce::String (kind) + ".scl";
        const auto map = juce::String (kind) + ".kbm";

        const auto exported = run ({ "export-scala", path ("lib.tsrnlib"), "--" + juce::String (kind) + "=1", path (out), "--map=" + path (map) });
        ASSERT_EQ (exported.exitCode, 0) << exported.err;
        const auto imported = run ({ "import-scala", path ("lib.tsrnlib"), "--" + juce::String (kind) + "=2", path (out), "--map=" + path (map) });
        ASSERT_EQ (imported.exitCode, 0) << imported.err;

        const auto original = pitchesOf (collection.toRawUTF8(), 0);
        const auto again = pitchesOf (collection.toRawUTF8(), 1);
        // Has to be fatal, because the loop below indexes `again` by the size of `original`.
        ASSERT_EQ (again.size(), original.size());
        for (size_t entry = 0; entry < original.size(); ++entry)
            EXPECT_NEAR (again[entry], original[entry], halfCent + fineStep) << entry;
    }

    // The scale's map puts degree 0 on key 0; the octave's on middle C.
    EXPECT_TRUE (file ("scale.kbm").loadFileAsString().contains ("! Middle note where scale degree 0 is mapped to:\r\n0\r\n"));
    EXPECT_TRUE (file ("octave.kbm").loadFileAsString().contains ("! Reference note for which frequency is given:\r\n 60\r\n"));
}

TEST_F (CliTuningTest, ScalesAndMapsSoundWhereTheScalaFormatSays)
{
    // Nineteen equal steps: without a map the 1/1 is middle C and the period
    // 19 keys up; the white-key map puts A = 440 Hz on key 69 and skips the
    // black keys of a just major scale.
    juce::String nineteen = "! 19.scl\n19 equal steps\n19\n";
    // Six decimals always put a period in the number, which makes it cents and not a ratio. The
    // first step is 1200 / 19 = 63.157895 cents, and the nineteenth is the 2/1 appended below.
    for (int step = 1; step < 19; ++step)
        nineteen << juce::String (step * 1200.0 / 19.0, 6) << "\n";
    file ("19.scl").replaceWithText (nineteen + "2/1\n");
    file ("major.scl").replaceWithText ("! major.scl\nJust major\n7\n9/8\n5/4\n4/3\n3/2\n5/3\n15/8\n2/1\n");
    file ("white.kbm").replaceWithText ("! white.kbm\n12\n0\n127\n60\n69\n440.0\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n");

    ASSERT_EQ (run ({ "import-scala", path ("lib.tsrnlib"), "--scale=4", path ("19.scl") }).exitCode, 0);
    auto pitches = pitchesOf ("scales", 3);
    // Keys 60 and 79 fall on whole semitones, which an entry holds exactly, so no tolerance is
    // needed. Key 61 is 60 + 12 / 19 = 60.6316 and must be rounded to a fine step.
    EXPECT_EQ (pitches[60], 60.0);
    EXPECT_EQ (pitches[79], 72.0);
    EXPECT_NEAR (pitches[61], 60.0 + 12.0 / 19.0, fineStep);

    ASSERT_EQ (run ({ "import-scala", path ("lib.tsrnlib"), "--scale=5", path ("major.scl"), "--map=" + path ("white.kbm") }).exitCode, 0);
    pitches = pitchesOf ("scales", 4);
    EXPECT_EQ (pitches[69], 69.0);
    // Key 61 is an "x" in the map, and a key without a degree is stored as pitch 0.
    EXPECT_EQ (pitches[61], 0.0);
    // Key 69 is nine keys above middle C, where the map has degree 5, the ratio 5/3 or 884.3587
    // cents. With A at exactly 69, middle C comes to 69 - 8.843587 = 60.156413.
    EXPECT_NEAR (pitches[60], 69.0 - 8.843587, fineStep);
}

TEST_F (CliTuningTest, APairFromTheEarlierExportImportsToItsPitches)
{
    // Entry k was 100 k + 50 cents for even k and 100 k + 80 for odd k; the
    // earlier export wrote the cents above entry 0 and a map whose reference
    // note 69 sounds half a semitone sharp.
    juce::String scale = "! old.scl\r\n!\r\n Export tessarine Librarian juce::File\r\n128\r\n!\r\n";
    // Gives the cents above entry 0, whose own 50 cents are taken off: key 1 is 180 - 50 = 130 and
    // key 2 is 250 - 50 = 200.
    for (int key = 1; key < 128; ++key)
        scale << " " << juce::String ((double) (key * 100 + (key % 2 == 0 ? 0 : 30)), 6) << "\r\n";
    // The 50 cents taken off above appear only in the Offset comment at the end of the scale file.
    scale << " 12800.000000\r\n! Offset:50.000000\r\n";
    file ("old.scl").replaceWithText (scale);

    // Read by the usual rules, this map would put key 69, degree 9 at 930 cents, on 69.5 and so
    // key 60 on 60.2. The entry was 60.5, and that is what the checks below expect, so the import
    // has to treat such a pair differently from an ordinary one.
    juce::String map = "! old.kbm\r\n! Export tessarine Librarian juce::File\r\n! Size of map:\r\n128\r\n"
                       "! First MIDI note number to retune:\r\n0\r\n! Last MIDI note number to retune:\r\n127\r\n"
                       "! Middle note where scale degree 0 is mapped to:\r\n60\r\n"
                       "! Reference note for which frequency is given:\r\n 69\r\n"
                       "! Frequency to tune the above note to (floating point e,g 440.0):\r\n 452.892984\r\n"
                       "! Scale degree to consider as formal octave:\r\n128\r\n! Mapping.\r\n";
    for (int degree = 0; degree < 128; ++degree)
        map << " " << degree << "\r\n";
    file ("old.kbm").replaceWithText (map);

    const auto imported = run ({ "import-scala", path ("lib.tsrnlib"), "--scale=3", path ("old.scl"), "--map=" + path ("old.kbm") });
    ASSERT_EQ (imported.exitCode, 0) << imported.err;

    // The top key stays at the highest pitch a scale entry holds.
    const auto pitches = pitchesOf ("scales", 2);
    ASSERT_EQ (pitches.size(), 128u);
    // Only key 127 reaches the limit: it would be 127.8 but is held at 127 + 8028 / 16384, about
    // 127.49. Key 126 at 126.5 is not affected.
    for (int key = 0; key < 128; ++key)
        EXPECT_NEAR (pitches[(size_t) key], std::min (key + (key % 2 == 0 ? 0.5 : 0.8), 127 + 8028 * fineStep), fineStep) << key;
}

TEST_F (CliTuningTest, TemplatesAreFoundByNameOrNumber)
{
    // Counts from 0, so this is the template that the command line knows as number 4. The name and
    // the number must both lead to the same bytes.
    const auto& pythagorean = x48061_data::TuningTemplates::getTemplate (3);
    const auto expected = juce::String::toHexString (pythagorean.data(), (int) pythagorean.size(), 0).toLowerCase();

    ASSERT_EQ (run ({ "template", path ("lib.tsrnlib"), "--scale=4", "pythagorean" }).exitCode, 0);
    EXPECT_EQ (tuningData ("scales", 3), expected);

    ASSERT_EQ (run ({ "template", path ("lib.tsrnlib"), "--scale=5", "4" }).exitCode, 0);
    EXPECT_EQ (tuningData ("scales", 4), expected);

    const auto octaveBefore = tuningData ("octaves", 5);
    ASSERT_EQ (run ({ "template", path ("lib.tsrnlib"), "--octave=6", "Werckmeister" }).exitCode, 0);
    // `expected` holds the data of a scale, so for an octave the test only asks that the template
    // changed something.
    EXPECT_NE (tuningData ("octaves", 5), octaveBefore);
}

TEST_F (CliTuningTest, FailedImportsLeaveTheLibraryAsItWas)
{
    file ("broken.scl").replaceWithText ("! broken\nno count here\nabc\n");
    file ("broken.kbm").replaceWithText ("! broken map\nxyz\n");
    // The count and the layout are valid here. It is the ratio with a zero denominator, which has
    // no finite pitch, that has to make the import fail.
    file ("infinite.scl").replaceWithText ("! infinite.scl\nA pitch of 1/0\n2\n1/0\n2/1\n");

    // Files of a gigabyte: refused from their size alone (the test would take
    // long and much memory if they were read).
    for (const auto* name : { "huge.scl", "huge.kbm" })
    {
        ASSERT_TRUE (file (name).create());
        // Sets the length to 2^30 bytes without writing any content. The file has to exist
        // already, hence the create() before it.
        std::filesystem::resize_file (path (name).toStdString(), 1ll << 30);
    }

    const auto before = bytesOf (file ("lib.tsrnlib"));

    // Status 60 stands for the scale file and 61 for the map. The map cases use the valid
    // meantone.scl, so a scale that was read successfully must still not be stored when its map
    // fails.
    expectFailures ({
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("missing.scl") }, 31, "Failed to open the file." },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("broken.scl") }, 60, "Failed to import scala data." },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("meantone.scl"), "--map=" + path ("broken.kbm") }, 61, "Failed to import map data." },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("infinite.scl") }, 60, "Failed to import scala data." },
        { { "import-scala", path ("lib.tsrnlib"), "--octave=1", path ("huge.scl") }, 60, "Failed to import scala data." },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("meantone.scl"), "--map=" + path ("huge.kbm") }, 61, "Failed to import map data." },
        { { "template", path ("missing.tsrnlib"), "--scale=1", "LM003" }, 31, "missing.tsrnlib\": the file does not exist." },
    });

    EXPECT_EQ (bytesOf (file ("lib.tsrnlib")), before);
    // A command given a library that does not exist must not create one on its way to failing.
    EXPECT_FALSE (file ("missing.tsrnlib").exists());
}

TEST_F (CliTuningTest, ExportIntoAMissingFolderFailsWithTheWriteCode)
{
    // The folder is never created, so the export can only fail when it opens its output. That
    // gives 72, not the 31 of an input file that is missing.
    const auto result = run ({ "export-scala", path ("lib.tsrnlib"), "--scale=1", path ("no such folder/out.scl") });
    EXPECT_EQ (result.exitCode, 72);
    EXPECT_TRUE (result.err.contains ("Failed to access the file."));
}
