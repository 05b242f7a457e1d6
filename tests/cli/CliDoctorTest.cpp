/*
 * Runs the doctor command of the command line program against a virtual synthesizer and compares
 * its text, its JSON data and its exit status with what is expected. Faults are switched on by
 * option, so each failure can be produced at will. The verdicts helper reduces a JSON run to one
 * word for each step, which lets the table of faults compare whole runs at once.
 */
#include "cli/CliTestFixture.h"

namespace
{
using test::CliTestFixture;

class CliDoctorTest : public CliTestFixture
{
protected:
    /** "patchbook doctor --json" with the options; its steps' verdicts in order. */
    juce::StringArray verdicts (const juce::StringArray& options, int expectedExitCode) const
    {
        auto arguments = juce::StringArray { "doctor", "--json" };
        arguments.addArray (options);
        const auto result = run (arguments);
        // Does not stop the helper, so after a wrong exit code the verdicts are still collected
        // and compared.
        EXPECT_EQ (result.exitCode, expectedExitCode) << options.joinIntoString (" ") << "\n" << result.out << result.err;

        juce::StringArray found;
        // Output that is not valid JSON parses to an empty value with no steps, so the caller sees
        // an empty list.
        const auto data = juce::JSON::parse (result.out);

        for (int i = 0; i < data["steps"].size(); ++i)
            found.add (data["steps"][i]["verdict"].toString());

        return found;
    }
};

TEST_F (CliDoctorTest, PrintsEveryStepWithItsVerdictAndAdvice)
{
    const auto result = run ({ "doctor", "--virtual", "--virtual-channel=2" });
    ASSERT_EQ (result.exitCode, 0) << result.err;

    const juce::StringArray expectedHeadings { "1. MIDI ports: ok", "2. Automatic search: ok", "3. Identity reply: ok",
                                               "4. Round trip: ok", "5. MIDI loop: ok", "6. Repeated request: ok" };
    auto lines = juce::StringArray::fromLines (result.out.trimEnd());
    // Each of the six steps prints a heading, a finding and an advice line, and the overall
    // verdict follows: 6 * 3 + 1 = 19.
    ASSERT_EQ (lines.size(), 6 * 3 + 1) << result.out;

    for (int i = 0; i < expectedHeadings.size(); ++i)
    {
        EXPECT_EQ (lines[i * 3], expectedHeadings[i]);
        EXPECT_EQ (lines[i * 3 + 2], "   Nothing to do.");
    }

    EXPECT_TRUE (lines[1].contains ("\"tessarine (virtual)\"")) << lines[1];
    EXPECT_TRUE (lines[7].contains ("MIDI channel 3")) << lines[7];
    EXPECT_EQ (lines[18], "Overall: ok");
}

TEST_F (CliDoctorTest, JsonGivesTheSameStepsAsData)
{
    const auto result = run ({ "doctor", "--json", "--virtual", "--virtual-log=" + path ("synth.log") });
    ASSERT_EQ (result.exitCode, 0) << result.err;

    const auto data = juce::JSON::parse (result.out);
    EXPECT_EQ (data["verdict"].toString(), "ok");
    const auto& steps = data["steps"];
    ASSERT_EQ (steps.size(), 6);
    EXPECT_EQ (steps[0]["step"].toString(), "ports");
    EXPECT_EQ (steps[0]["values"]["inputs"][0].toString(), "tessarine (virtual)");
    EXPECT_EQ (steps[3]["step"].toString(), "round-trip");
    EXPECT_EQ (steps[3]["values"]["ms"].size(), 5);
    // Times vary from run to run, so only their order is checked.
    EXPECT_LE ((int) steps[3]["values"]["min_ms"], (int) steps[3]["values"]["median_ms"]);
    EXPECT_LE ((int) steps[3]["values"]["median_ms"], (int) steps[3]["values"]["max_ms"]);
    EXPECT_EQ (steps[5]["step"].toString(), "repeat");
    EXPECT_FALSE ((bool) steps[5]["skipped"]);

    // Only requests reached the synthesizer: nothing was written to it.
    for (const auto& line : juce::StringArray::fromLines (file ("synth.log").loadFileAsString()))
    {
        if (line.startsWith ("> "))
        {
            // The log spends about three characters on a byte, so a short request stays well below
            // 100 while a long data dump would exceed it.
            EXPECT_LT (line.length(), 100) << line;
        }
    }
}

TEST_F (CliDoctorTest, AFailedStepGivesTheStatusOfItsResult)
{
    struct Case
    {
        juce::StringArray options;
        int exitCode;
        juce::StringArray verdicts;
    };

    // A warning alone keeps status 0, as in the echo row. A failed search turns all later steps
    // into warnings, whereas a failed round trip still lets the loop step run and pass.
    const Case cases[] = {
        { { "--virtual", "--virtual-fault=echo:any" }, 0, { "ok", "ok", "ok", "ok", "warning", "ok" } },
        { { "--virtual", "--virtual-fault=silent:search" }, 13, { "ok", "failed", "warning", "warning", "warning", "warning" } },
        { { "--virtual", "--virtual-fault=nak:program:1:1" }, 15, { "ok", "ok", "ok", "failed", "ok", "warning" } },
        { { "--virtual", "--virtual-fault=broken:program:1:2" }, 18, { "ok", "ok", "ok", "ok", "ok", "failed" } },
        { { "--virtual", "--in=Gone", "--out=Gone" }, 12, { "failed", "warning", "warning", "warning", "warning", "warning" } },
    };

    for (const auto& testCase : cases)
        EXPECT_EQ (verdicts (testCase.options, testCase.exitCode), testCase.verdicts) << testCase.options.joinIntoString (" ");
}

TEST_F (CliDoctorTest, SkippedStepsAndWrongOptionsSaySo)
{
    const auto result = run ({ "doctor", "--virtual", "--virtual-fault=silent:search" });
    EXPECT_EQ (result.exitCode, 13);
    // In the JSON verdicts a skipped step looks like any other warning; the text names the reason.
    EXPECT_TRUE (result.out.contains ("3. Identity reply: warning\n   Skipped: an earlier step failed.")) << result.out;
    EXPECT_TRUE (result.out.contains ("Overall: failed")) << result.out;

    // Each entry holds the arguments, the expected exit status and a part of the message.
    expectFailures ({ { { "doctor", "--yes", "--virtual" }, 2, "unknown option" },
                      { { "doctor", "extra", "--virtual" }, 2, "usage: patchbook doctor" } });
}
} // namespace
