/*
 * Cancels receive and write commands while they wait for the virtual synthesizer, and checks when
 * they stop. The synthesizer's message observer asks the presenter for the cancel on a chosen
 * message, so the moment is fixed by the exchange and not by a clock. A receive must end at once,
 * without waiting out its timeout; a write must first settle the record it is sending, whether the
 * answer comes or is lost. Message counts and the synthesizer's memory show what was sent.
 */
#include "CommunicationFixture.h"

#include "midi/engine/MidiCommunicationResult.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/processes/WriteLibraryProcess.h"

#include <atomic>

namespace
{
using test::CommunicationFixture;
using Fault = x48061_midi::VirtualSynthesizerFault;
using Result = midi::MidiCommunicationResult;

bool isSynthFunction (std::span<const uint8_t> message, uint8_t function)
{
    // The length check covers index 7 too, which the write test reads after calling this.
    return message.size() > 7 && message[1] == 0x42 && message[6] == function;
}

class CancelWhileWaitingTest : public CommunicationFixture
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        // The real timeouts: a cancel must not wait for them.
        shortTimeouts.reset();
        useManualPorts();
    }

    /** Cancels like the Cancel button (or Ctrl+C) when the synthesizer
        receives the first message the check picks. */
    void cancelAt (std::function<bool (std::span<const uint8_t>)> isTheMessage)
    {
        synth().setMessageObserver ([this, isTheMessage = std::move (isTheMessage)] (std::span<const uint8_t> message)
        {
            // exchange() returns the value from before, so only the first matching message
            // cancels.
            if (isTheMessage (message) && ! cancelSent.exchange (true))
                presenter.requestCancel();
        });
    }

    std::atomic<bool> cancelSent { false };
};

TEST_F (CancelWhileWaitingTest, CancelEndsTheWaitForAnAnswerAtOnce)
{
    struct Case
    {
        const char* name;
        Fault fault;
        uint8_t function; // 0: the identity request
    };

    for (const auto& waitCase : { Case { "a silent program", { Fault::Kind::silent, Fault::Target::all, 0 }, 0x1C },
                                  Case { "a silent identity", { Fault::Kind::silent, Fault::Target::identity, 0 }, 0 } })
    {
        SCOPED_TRACE (waitCase.name);
        synth().clearFaults();
        synth().getLog().clear();
        synth().addFault (waitCase.fault);
        // Set back for each case, or the second one would never cancel.
        cancelSent = false;
        const auto function = waitCase.function;
        // An identity request is a universal message, known by 0x7E in its second byte, so it is
        // not looked up by function.
        cancelAt ([function] (std::span<const uint8_t> message)
                  { return function == 0 ? message.size() > 1 && message[1] == 0x7E : isSynthFunction (message, function); });

        x48061_data::LibraryData target;
        x48061_midi::ReceiveLibraryProcess process (target);
        const auto start = juce::Time::getMillisecondCounter();

        EXPECT_EQ (presenter.runCommunication (process.getTitle(), process), 1);

        // Long before the exchange's own timeout, and without a retry.
        EXPECT_LT (juce::Time::getMillisecondCounter() - start, (juce::uint32) x48061_midi::ExchangeTimeouts::defaultInquiryMs);
        EXPECT_EQ (process.getStatusMessage(), Result::getMessage (Result::canceled));
        // The identity request comes before the programs, so a cancel there leaves none requested;
        // otherwise the one unanswered request must not be repeated.
        EXPECT_EQ (countReceived (0x1C), function == 0 ? 0 : 1);
    }
}

// The parameter tells whether the answer to the record being sent gets lost.
class WriteCancelTest : public CancelWhileWaitingTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P (WriteCancelTest, AWriteStopsOnlyOnceTheRecordBeingSentIsAnswered)
{
    const auto answerLost = GetParam();
    constexpr int canceledAt = 10;

    if (answerLost)
    {
        // With the answer lost, the wait has to run out before the write can stop, so the timeouts
        // are shortened.
        shortTimeouts.emplace (timeoutDivisor);
        synth().addFault ({ Fault::Kind::silent, Fault::Target::program, canceledAt, 1 });
    }

    const auto before = synthMemory();
    const auto source = makeRandomLibrary (31);
    x48061_midi::WriteLibraryProcess process (source);

    // The cancel reaches the process while the synthesizer still holds the dump.
    synth().setMessageObserver ([this, &process] (std::span<const uint8_t> message)
    {
        if (isSynthFunction (message, 0x4C) && message[7] == canceledAt)
        {
            presenter.requestCancel();
            waitOnThisThread ([&process] { return process.isCanceled(); });
        }
    });

    EXPECT_EQ (presenter.runCommunication (process.getTitle(), process), 1);
    // The memory is compared only when the synthesizer has nothing left to handle.
    ASSERT_TRUE (synth().waitUntilIdle (patienceMs));
    EXPECT_EQ (process.getStatusMessage(), Result::getMessage (Result::canceled));
    // The record being sent was sent once and not again; nothing after it.
    EXPECT_EQ (countReceived (0x4C), canceledAt + 1);
    EXPECT_EQ (countReceived (0x44), 0);

    const auto memory = synthMemory();

    for (int p = 0; p < x48061_data::LibraryData::numPrograms; ++p)
    {
        // Programs 0 to 9 come from the source and 11 onwards stay as they were. Program 10 is the
        // new one if it was acknowledged, and the old one in the case with the lost answer.
        const auto written = p < canceledAt || (p == canceledAt && ! answerLost);
        EXPECT_EQ (memory.getProgram (p).getBlock(), (written ? source : before).getProgram (p).getBlock()) << p;
    }
}

INSTANTIATE_TEST_SUITE_P (Answers, WriteCancelTest, ::testing::Values (false, true),
                          [] (const auto& info) { return info.param ? std::string ("Lost") : std::string ("Acknowledged"); });
} // namespace
