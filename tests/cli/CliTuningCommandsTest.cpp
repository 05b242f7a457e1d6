#include "cli/CliTestFixture.h"

#include "data/TuneOctData.h"
#include "ui/TuningTemplates.h"

namespace
{
using test::CliTestFixture;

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
    CliTuningTest()
    {
        makeLibrary ("lib.tsrnlib");
        file ("meantone.scl").replaceWithText (meantoneScale);
    }

    juce::String tuningData (const char* kind, int index) { return showJson ("lib.tsrnlib")[kind][index]["data"].toString(); }
};
} // namespace

TEST_F (CliTuningTest, ScalaImportAndExportRoundTrip)
{
    const auto imported = run ({ "import-scala", path ("lib.tsrnlib"), "--octave=2", path ("meantone.scl") });
    ASSERT_EQ (imported.exitCode, 0) << imported.err;

    const auto octave2 = tuningData ("octaves", 1);
    const auto initialOctave = juce::String::toHexString (x48061_data::TuneOctData::getInitialBlock().data(), 36, 0);
    EXPECT_NE (octave2, initialOctave);

    const auto exported = run ({ "export-scala", path ("lib.tsrnlib"), "--octave=2", path ("out.scl"), "--map=" + path ("out.kbm") });
    ASSERT_EQ (exported.exitCode, 0) << exported.err;
    EXPECT_TRUE (file ("out.scl").loadFileAsString().isNotEmpty());
    EXPECT_TRUE (file ("out.kbm").existsAsFile());

    const auto scalaText = file ("out.scl").loadFileAsString();
    EXPECT_TRUE (scalaText.contains ("\n 76.000000\r\n")) << scalaText;
    EXPECT_TRUE (scalaText.contains ("\n 1200.000000\r\n")) << scalaText;

    // Scala files hold whole cents: importing the export and exporting again
    // gives the same notes.
    const auto reimported = run ({ "import-scala", path ("lib.tsrnlib"), "--octave=3", path ("out.scl") });
    ASSERT_EQ (reimported.exitCode, 0) << reimported.err;
    ASSERT_EQ (run ({ "export-scala", path ("lib.tsrnlib"), "--octave=3", path ("again.scl") }).exitCode, 0);
    EXPECT_EQ (file ("again.scl").loadFileAsString().fromFirstOccurrenceOf ("12\r\n", false, false),
               scalaText.fromFirstOccurrenceOf ("12\r\n", false, false));

    const auto intoScale = run ({ "import-scala", path ("lib.tsrnlib"), "--scale=6", path ("meantone.scl"), "--map=" + path ("out.kbm") });
    ASSERT_EQ (intoScale.exitCode, 0) << intoScale.err;
    EXPECT_NE (tuningData ("scales", 5), tuningData ("scales", 0));
}

TEST_F (CliTuningTest, TemplatesAreFoundByNameOrNumber)
{
    const auto& pythagorean = x48061_ui::TuningTemplates::getTemplate (3);
    const auto expected = juce::String::toHexString (pythagorean.data(), (int) pythagorean.size(), 0).toLowerCase();

    ASSERT_EQ (run ({ "template", path ("lib.tsrnlib"), "--scale=4", "pythagorean" }).exitCode, 0);
    EXPECT_EQ (tuningData ("scales", 3), expected);

    ASSERT_EQ (run ({ "template", path ("lib.tsrnlib"), "--scale=5", "4" }).exitCode, 0);
    EXPECT_EQ (tuningData ("scales", 4), expected);

    const auto octaveBefore = tuningData ("octaves", 5);
    ASSERT_EQ (run ({ "template", path ("lib.tsrnlib"), "--octave=6", "Werckmeister" }).exitCode, 0);
    EXPECT_NE (tuningData ("octaves", 5), octaveBefore);
}

TEST_F (CliTuningTest, FailedImportsLeaveTheLibraryAsItWas)
{
    file ("broken.scl").replaceWithText ("! broken\nno count here\nabc\n");
    file ("broken.kbm").replaceWithText ("! broken map\nxyz\n");
    const auto before = bytesOf (file ("lib.tsrnlib"));

    expectFailures ({
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("missing.scl") }, 31, "Failed to open the file." },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("broken.scl") }, 60, "Failed to import scala data." },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("meantone.scl"), "--map=" + path ("broken.kbm") }, 61, "Failed to import map data." },
        { { "template", path ("missing.tsrnlib"), "--scale=1", "LM003" }, 31, "missing.tsrnlib\": the file does not exist." },
    });

    EXPECT_EQ (bytesOf (file ("lib.tsrnlib")), before);
    EXPECT_FALSE (file ("missing.tsrnlib").exists());
}

TEST_F (CliTuningTest, ExportIntoAMissingFolderFailsWithTheWriteCode)
{
    const auto result = run ({ "export-scala", path ("lib.tsrnlib"), "--scale=1", path ("no such folder/out.scl") });
    EXPECT_EQ (result.exitCode, 72);
    EXPECT_TRUE (result.err.contains ("Failed to access the file."));
}
