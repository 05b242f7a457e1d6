/*
 * Runs the six-step connection check against virtual port setups and compares the verdict of each
 * step with the expected one. A test adds ports or synthesizers, sets a fault if needed, and calls
 * runCheck, which returns the steps and leaves the failure code in the fixture. The steps depend
 * on each other: after a failure, later ones may be skipped and then count as warnings, so one
 * fault shows up in several verdicts. The last test checks the report made from the steps, as text
 * and as data.
 */
#include "CommunicationFixture.h"

#include "midi/discovery/ConnectionCheck.h"
#include "midi/discovery/ConnectionCheckReport.h"
#include "midi/discovery/MidiDeviceManager.h"

#include <atomic>

namespace
{
using test::CommunicationFixture;
using Step = x48061_midi::ConnectionCheckStep;
using Verdict = Step::Verdict;
using Kind = x48061_midi::VirtualSynthesizerFault::Kind;
using Target = x48061_midi::VirtualSynthesizerFault::Target;

constexpr auto ok = Verdict::ok;
constexpr auto warning = Verdict::warning;
constexpr auto failed = Verdict::failed;

/** The six verdicts in step order. */
using Verdicts = std::array<Verdict, Step::numSteps>;

// Added to failed expectations so that the log shows the whole check and not just the one verdict
// that differs.
std::string describe (const std::vector<Step>& steps)
{
    return x48061_midi::ConnectionCheckReport (steps).toText().toStdString();
}

class ConnectionCheckTest : public CommunicationFixture
{
protected:
    // Set in the constructor because SetUp reads it. These tests need setups without ports or with
    // settings of their own.
    ConnectionCheckTest() { startsWithSynthesizer = false; }

    /** Runs the whole check while the message loop turns. */
    std::vector<Step> runCheck()
    {
        x48061_midi::ConnectionCheck check;
        check.runToCompletion();
        EXPECT_TRUE (check.isFinished());
        // Kept in the fixture because the steps are the return value. It describes the latest run,
        // so read it before calling runCheck again.
        failureCode = check.getFailureCode();
        return check.getSteps();
    }

    static void expectVerdicts (const std::vector<Step>& steps, const Verdicts& expected)
    {
        // Guards the indexing of expected below. A failure here leaves this helper only; the
        // calling test goes on.
        ASSERT_EQ (steps.size(), expected.size());

        for (size_t i = 0; i < steps.size(); ++i)
        {
            EXPECT_TRUE (steps[i].done) << describe (steps);
            EXPECT_EQ ((int) steps[i].id, (int) i);
            EXPECT_EQ (steps[i].verdict, expected[i]) << "step " << Step::getName (steps[i].id) << "\n" << describe (steps);
            // Detail and advice are required for passed and skipped steps as well, not just for
            // failures.
            EXPECT_TRUE (steps[i].detail.isNotEmpty());
            EXPECT_TRUE (steps[i].advice.isNotEmpty());
        }
    }

    /** Whether the synthesizer was sent anything but requests. */
    bool receivedData()
    {
        // Length is what tells data from requests here: a program request has 10 bytes, and
        // anything above 100 counts as data.
        for (const auto& message : received())
            if (message.size() > 100)
                return true;

        return false;
    }

    /** A port pair without a synthesizer behind it. */
    void addSilentPorts (const juce::String& name)
    {
        service->addInputPort ({ name });
        service->addOutputPort ({ name });
    }

    // Stays at -1, which is no result code, until a check has run.
    int failureCode = -1;
};

TEST_F (ConnectionCheckTest, AHealthySynthesizerPassesEveryStepAndIsWrittenNothing)
{
    // A port pair that never answers is listed as well, so the search has to find the synthesizer
    // among several ports.
    addSilentPorts ("Midi Through Port-0");
    auto settings = x48061_midi::VirtualSynthesizer::Settings {};
    settings.channel = 5;
    addSynthesizer (synthesizerName, settings);

    const auto steps = runCheck();

    expectVerdicts (steps, { ok, ok, ok, ok, ok, ok });
    EXPECT_EQ (failureCode, 0);
    EXPECT_EQ (steps[1].values["input"].toString(), synthesizerName);
    EXPECT_EQ ((int) steps[2].values["channel"], 6) << "shown as the instrument shows it";
    EXPECT_EQ (steps[2].values["version"].toString(), "1.0.0");
    EXPECT_EQ ((int) steps[3].values["answered"], 5);
    EXPECT_EQ (steps[3].values["ms"].size(), 5);
    EXPECT_TRUE ((bool) steps[5].values["identical"]);
    // Five requests in total, all for program 0, and five were answered in the round-trip step.
    // The repeat step therefore compares those replies and sends no requests of its own.
    EXPECT_EQ (requestedPrograms(), std::vector<int> (5, 0));
    EXPECT_FALSE (receivedData());
}

TEST_F (ConnectionCheckTest, EachFaultShowsInItsOwnStep)
{
    struct Case
    {
        const char* name;
        x48061_midi::VirtualSynthesizerFault fault;
        Verdicts verdicts;
        int failureCode;
    };

    // The verdicts stand in the order ports, search, identity, round trip, loop, repeat. In the
    // fault, -1 sets no limit and 1 means one time. The code at the end belongs to the failed
    // step: 3 for a timeout, 5 for a refusal, 8 for a broken message. An echo gives just a
    // warning, so the code stays 0.
    const Case cases[] = {
        { "no search reply", { Kind::silent, Target::search, 0, -1 }, { ok, failed, warning, warning, warning, warning }, 3 },
        { "no identity reply", { Kind::silent, Target::identity, 0, -1 }, { ok, ok, failed, warning, ok, warning }, 3 },
        { "a request unanswered", { Kind::silent, Target::program, 0, 1 }, { ok, ok, ok, failed, ok, warning }, 3 },
        { "a request refused", { Kind::nak, Target::program, 0, 1 }, { ok, ok, ok, failed, ok, warning }, 5 },
        { "a reply cut short", { Kind::broken, Target::program, 0, 1 }, { ok, ok, ok, ok, ok, failed }, 8 },
        { "every message echoed", { Kind::echo, Target::any, 0, -1 }, { ok, ok, ok, ok, warning, ok }, 0 },
        { "the identity request echoed", { Kind::echo, Target::identity, 0, -1 }, { ok, ok, ok, ok, warning, ok }, 0 },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.name);
        // The previous synthesizer goes first, so its fault and its ports are gone before a new
        // one takes the same name.
        synthesizers.clear();
        addSynthesizer (synthesizerName).addFault (testCase.fault);

        const auto steps = runCheck();

        expectVerdicts (steps, testCase.verdicts);
        EXPECT_EQ (failureCode, testCase.failureCode);
    }
}

TEST_F (ConnectionCheckTest, SkippedStepsSaySo)
{
    addSynthesizer (synthesizerName).addFault ({ Kind::silent, Target::identity, 0, -1 });

    const auto steps = runCheck();

    // The identity step did run and failed. The round trip was left out, and since its verdict is
    // a plain warning, the skipped flag is what tells it from a slow answer.
    EXPECT_FALSE (steps[2].skipped);
    EXPECT_TRUE (steps[3].skipped);
    EXPECT_TRUE (steps[3].detail.startsWith ("Skipped")) << steps[3].detail;
    EXPECT_FALSE (steps[4].skipped) << "the loop is judged from the identity request";
}

TEST_F (ConnectionCheckTest, RepliesThatDifferFailTheRepeatedRequest)
{
    auto& synthesizer = addSynthesizer (synthesizerName);
    const auto other = makeRandomLibrary (7);
    // Atomic because the observer is not called on the test's own thread.
    std::atomic<int> requests { 0 };

    // The memory changes under the third request, as bytes lost on the way would change a reply.
    synthesizer.setMessageObserver ([&] (std::span<const uint8_t> message)
    {
        // The counter comes last in the condition, so it advances for program requests alone and
        // the memory is swapped once, at the third of five.
        if (message.size() > 6 && message[6] == 0x1C && ++requests == 3)
            synthesizer.loadMemory (other);
    });

    const auto steps = runCheck();
    // The observer refers to locals of this test, while the synthesizer lives until TearDown, so
    // it is removed before they go.
    synthesizer.setMessageObserver ({});

    expectVerdicts (steps, { ok, ok, ok, ok, ok, failed });
    EXPECT_FALSE ((bool) steps[5].values["identical"]);
    EXPECT_EQ (failureCode, 8);
}

TEST_F (ConnectionCheckTest, ASlowSynthesizerIsAWarning)
{
    shortTimeouts.reset(); // the answers take longer than the shortened waits
    auto settings = x48061_midi::VirtualSynthesizer::Settings {};
    // Longer than the shortened receive wait of 5000 / 20 = 250 ms, but within the full waits, so
    // the synthesizer still answers and the steps warn instead of failing.
    settings.latencyMs = 1200;
    addSynthesizer (synthesizerName, settings);

    const auto steps = runCheck();

    expectVerdicts (steps, { ok, warning, ok, warning, ok, ok });
    EXPECT_EQ (failureCode, 0);
    EXPECT_GE ((int) steps[3].values["min_ms"], 1200);
}

TEST_F (ConnectionCheckTest, PortsThatAreMissingOrOnlyLoopBacks)
{
    {
        SCOPED_TRACE ("no ports");
        // With no ports at all the first step fails with code 2, and the remaining five are
        // warnings.
        expectVerdicts (runCheck(), { failed, warning, warning, warning, warning, warning });
        EXPECT_EQ (failureCode, 2);
    }

    {
        SCOPED_TRACE ("only the sequencer's loop-back ports");
        // The service still has no other ports from the block above, so this pair is all there is.
        // Ports now exist, which makes the first step a warning and moves the failure to the
        // search, with code 3.
        addSilentPorts ("Midi Through:Midi Through Port-0 14:0");
        expectVerdicts (runCheck(), { warning, failed, warning, warning, warning, warning });
        EXPECT_EQ (failureCode, 3);
    }
}

TEST_F (ConnectionCheckTest, PortsChosenByName)
{
    addSynthesizer (synthesizerName);
    addSilentPorts ("Other");

    {
        SCOPED_TRACE ("the synthesizer's ports");
        // Turns automatic scanning off for the rest of the test; the later blocks change just the
        // name.
        useManualPorts (synthesizerName);
        expectVerdicts (runCheck(), { ok, ok, ok, ok, ok, ok });
    }

    {
        SCOPED_TRACE ("ports without the synthesizer");
        useManualPorts ("Other");
        const auto steps = runCheck();
        // The chosen ports exist, so the first step passes. The search finds the synthesizer
        // elsewhere and warns, and the identity request then gets no answer. The loop step still
        // passes because it is judged from that request.
        expectVerdicts (steps, { ok, warning, failed, warning, ok, warning });
        EXPECT_TRUE (steps[1].detail.contains (synthesizerName)) << "tells where it answered";
        EXPECT_EQ (failureCode, 3);
    }

    {
        SCOPED_TRACE ("a port that is not there");
        useManualPorts ("Gone");
        const auto steps = runCheck();
        // Ports are available, but not the named one, which gives the same verdicts and code as
        // having none.
        expectVerdicts (steps, { failed, warning, warning, warning, warning, warning });
        EXPECT_TRUE (steps[0].detail.contains ("\"Gone\"")) << steps[0].detail;
        EXPECT_EQ (failureCode, 2);
    }
}

TEST_F (ConnectionCheckTest, TheReportListsEveryStepInTextAndData)
{
    addSynthesizer (synthesizerName).addFault ({ Kind::echo, Target::any, 0, -1 });
    const x48061_midi::ConnectionCheckReport report (runCheck());

    const auto text = report.toText();
    EXPECT_TRUE (text.startsWith ("1. MIDI ports: ok\n")) << text;
    EXPECT_TRUE (text.contains ("\n5. MIDI loop: warning\n")) << text;
    // A single warning among the six verdicts is enough to make the overall result a warning.
    EXPECT_TRUE (text.endsWith ("\nOverall: warning")) << text;

    const auto data = report.toData();
    EXPECT_EQ (data["verdict"].toString(), "warning");
    // Fixed short names in step order, separate from the titles used in the text report.
    const juce::StringArray names { "ports", "search", "identity", "round-trip", "loop", "repeat" };
    ASSERT_EQ (data["steps"].size(), names.size());

    for (int i = 0; i < names.size(); ++i)
    {
        const auto& step = data["steps"][i];
        EXPECT_EQ (step["step"].toString(), names[i]);

        // The properties must be present whatever the verdict, so a reader of the data need not
        // test for them.
        for (const auto* property : { "title", "verdict", "skipped", "detail", "advice", "values" })
            EXPECT_TRUE (step.hasProperty (property)) << property;
    }
}
} // namespace
