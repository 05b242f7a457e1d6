/*
 * Runs whole receive and write processes against the virtual synthesizer and checks what was sent,
 * what was stored and what can be undone. Some tests go through the manager, which works on the
 * shared library and asks before writing; others build a process on a library of their own to see
 * its result code. Faults and message observers on the synthesizer create refusals, silence,
 * broken dumps and a cancel at a chosen moment. The synthesizer's log then shows how often an item
 * was asked for or sent, which is how the retry limit of six attempts is checked.
 */
#include "CommunicationFixture.h"
#include "support/MessageLoop.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/processes/ReceiveSelectedProgramProcess.h"
#include "midi/processes/WriteLibraryProcess.h"


namespace
{
using test::CommunicationFixture;
using midi::MidiCommunicationResult;

x48061_data::LibraryData& library()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

auto& manager()
{
    return x48061_midi::MidiCommunicationManager::getInstance();
}

class WholeLibraryTest : public CommunicationFixture, public ::testing::WithParamInterface<int>
{
};

// The 113 messages are 100 programs, 6 scales, 6 octaves and one identity request that comes
// before the transfer, in both directions.
TEST_P (WholeLibraryTest, ReceiveAndWriteAreByteExactIn113ExchangesEach)
{
    useManualPorts();
    synth().setChannel (GetParam());
    // The seeds here are 1 and 16, those for the write below 100 and 115. Received and written
    // data thus differ, and a write that changed nothing would be noticed.
    const auto onSynth = makeRandomLibrary (GetParam() + 1);
    synth().loadMemory (onSynth);

    manager().receiveLibrary();

    EXPECT_TRUE (sameBlocks (library(), onSynth));
    EXPECT_EQ (received().size(), 113u);
    EXPECT_EQ (countReceived (0x1C), 100);
    EXPECT_EQ (countReceived (0x14), 6);
    EXPECT_EQ (countReceived (0x15), 6);

    // Every tessarine message went out on the channel the identity reply named.
    for (const auto& message : received())
    {
        if (message[1] == 0x42)
        {
            // The low half of byte 2 is the channel: 0x30 for channel 0, 0x3F for channel 15.
            ASSERT_EQ (message[2], 0x30 | GetParam());
        }
    }

    // Without this the messages of the receive would be counted again in the checks of the write.
    synth().getLog().clear();
    const auto edited = makeRandomLibrary (GetParam() + 100);
    library().copyFrom (edited);
    // The answer has to be in place before the command, because writeLibrary asks for confirmation
    // before it sends.
    presenter.setWriteAnswer (true);

    manager().writeLibrary();

    EXPECT_TRUE (sameBlocks (synthMemory(), edited));
    EXPECT_EQ (received().size(), 113u);
    EXPECT_EQ (countReceived (0x4C), 100);
    EXPECT_EQ (countReceived (0x44), 6);
    EXPECT_EQ (countReceived (0x45), 6);
}

// The lowest and the highest MIDI channel, counted from zero.
INSTANTIATE_TEST_SUITE_P (Channels, WholeLibraryTest, ::testing::Values (0, 15));

class CommunicationProcessTest : public CommunicationFixture
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        useManualPorts();
        // Random data sets the synthesizer apart from the freshly initialised library, so a record
        // that was transferred can be told from one that was not.
        synth().loadMemory (makeRandomLibrary (7));
    }

    // Counts repeated requests too, so the result is the number of attempts for that program.
    int countRequests (int program)
    {
        const auto requested = requestedPrograms();
        return (int) std::count (requested.begin(), requested.end(), program);
    }
};

TEST_F (CommunicationProcessTest, RefusedTwiceThenAnsweredGoesOnWithAFreshBudget)
{
    // Two refusals make three requests for program 37. Program 38 then needs five refusals and a
    // sixth request; if the two retries already spent still counted, it would fail after its
    // fourth.
    synth().addFault ({ Fault::Kind::nak, Fault::Target::program, 37, 2 });
    synth().addFault ({ Fault::Kind::nak, Fault::Target::program, 38, 5 }); // needs the whole budget again

    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);

    EXPECT_EQ (runUnderPresenter (process), 0);
    EXPECT_EQ (countRequests (37), 3);
    EXPECT_EQ (countRequests (38), 6);
    EXPECT_TRUE (sameBlocks (target, synthMemory()));
}

TEST_F (CommunicationProcessTest, SilenceFromProgram50EndsAfterSixAttemptsAndLeavesTheLibrary)
{
    // With all programs from 50 on silent, the missing request for 51 shows that the process stops
    // at the failed item and does not skip it.
    for (int program = 50; program < x48061_data::LibraryData::numPrograms; ++program)
        synth().addFault ({ Fault::Kind::silent, Fault::Target::program, program });

    // auto drops the reference, so this is a copy that later changes to the library do not touch.
    const auto before = library();

    manager().receiveLibrary();

    EXPECT_EQ (countRequests (50), 6);
    EXPECT_EQ (countRequests (51), 0);
    EXPECT_EQ (lastStatus, MidiCommunicationResult::getMessage (MidiCommunicationResult::timeout));
    EXPECT_EQ (lastDetail, MidiCommunicationResult::getDetail (MidiCommunicationResult::timeout));
    // Programs 0 to 49 had been answered by then. None of them may reach the library, and no undo
    // step may remain.
    EXPECT_TRUE (sameBlocks (library(), before));
    EXPECT_FALSE (application::ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (CommunicationProcessTest, AlwaysRefusedWriteIsSentSixTimesThenFails)
{
    synth().addFault ({ Fault::Kind::nak, Fault::Target::program, 0 });
    const auto before = synthMemory();
    // Seed 8 against the synthesizer's seed 7: had one program been accepted, the memory
    // comparison below would show it.
    library().copyFrom (makeRandomLibrary (8));

    x48061_midi::WriteLibraryProcess process (library());

    EXPECT_EQ (runUnderPresenter (process), MidiCommunicationResult::receiveNakOnWrite);
    EXPECT_EQ (countReceived (0x4C), 6);
    EXPECT_TRUE (sameBlocks (synthMemory(), before));
    EXPECT_EQ (lastStatus, MidiCommunicationResult::getMessage (MidiCommunicationResult::receiveNakOnWrite));
}

TEST_F (CommunicationProcessTest, BrokenDumpFailsEachAttemptAtOnce)
{
    shortTimeouts.reset(); // the real timeouts: a broken dump must not wait for them
    synth().addFault ({ Fault::Kind::broken, Fault::Target::program, 10 });

    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);
    const auto start = juce::Time::getMillisecondCounter();

    EXPECT_EQ (runUnderPresenter (process), MidiCommunicationResult::messageBroken);
    // All attempts together must take less than one receive timeout, so waiting out a single one
    // would already fail. The unsigned difference stays right if the counter wraps.
    EXPECT_LT (juce::Time::getMillisecondCounter() - start, (juce::uint32) x48061_midi::ExchangeTimeouts::defaultReceiveMs);
    EXPECT_EQ (countRequests (10), 6) << "a broken dump is retried like any failure";
    EXPECT_EQ (countRequests (11), 0);
}

TEST_F (CommunicationProcessTest, CancelDuringTheScalesSkipsTheOctaves)
{
    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);

    // Cancel while the first scale is asked for; its answer comes only once
    // the cancel has reached the process.
    synth().setMessageObserver ([this, &process] (std::span<const uint8_t> message)
    {
        if (message.size() > 6 && message[1] == 0x42 && message[6] == 0x14)
        {
            // Runs while the synthesizer handles the request, before it answers. Without the wait,
            // the process could take the answer and ask for the next scale before it noticed the
            // cancel.
            presenter.requestCancel();
            waitOnThisThread ([&process] { return process.isCanceled(); });
        }
    });

    // Started through the presenter, since the cancel is requested there. runUnderPresenter would
    // create a session the presenter is not given.
    EXPECT_EQ (presenter.runCommunication (process.getTitle(), process), 1);
    EXPECT_EQ (process.getStatusMessage(), MidiCommunicationResult::getMessage (MidiCommunicationResult::canceled));
    EXPECT_EQ (countReceived (0x14), 1);
    EXPECT_EQ (countReceived (0x15), 0);
}

TEST_F (CommunicationProcessTest, SelectedProgramsAreAskedForInListOrderWithProgress)
{
    x48061_data::LibraryData target;
    x48061_midi::ReceiveSelectedProgramProcess process ({ 5, 2, 9 }, target);

    // The progress when a request goes out is the one the previous step left.
    std::vector<float> progressAtRequest; // written on the communication thread only while it runs
    synth().setMessageObserver ([&] (std::span<const uint8_t> message)
    {
        if (message.size() == 10 && message[6] == 0x1C)
            progressAtRequest.push_back (process.getProgress());
    });

    EXPECT_EQ (runUnderPresenter (process), 0);
    EXPECT_EQ (requestedPrograms(), (std::vector<int> { 5, 2, 9 }));
    // Step k of 3, counted from 0, leaves k / 3. The first request sees the initial 0, the second
    // the 0 / 3 of the first step, the third 1 / 3. The last step leaves 2 / 3, so progress does
    // not reach 1.
    EXPECT_EQ (progressAtRequest, (std::vector<float> { 0.0f, 0.0f, 1.0f / 3.0f }));
    EXPECT_FLOAT_EQ (process.getProgress(), 2.0f / 3.0f);

    for (const auto number : { 5, 2, 9 })
        EXPECT_EQ (target.getProgram (number).getBlock(), synthMemory().getProgram (number).getBlock());
}

TEST_F (CommunicationProcessTest, ReceivedSelectionIsOneUndoTransaction)
{
    // The command takes no arguments; it reads the programs from this shared selection.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 3, 7 });
    const auto before = library();
    auto& undoManager = application::ApplicationUndoManager::getInstance();

    manager().receiveSelectedPrograms();

    EXPECT_EQ (library().getProgram (3).getBlock(), synthMemory().getProgram (3).getBlock());
    EXPECT_EQ (library().getProgram (7).getBlock(), synthMemory().getProgram (7).getBlock());
    // One action for each of the two programs, both in the same transaction, so the single undo
    // below takes back both.
    EXPECT_EQ (undoManager.getNumActionsInCurrentTransaction(), 2);
    EXPECT_EQ (undoManager.getUndoDescription(), "Receive Selected Programs");

    undoManager.undo();

    EXPECT_TRUE (sameBlocks (library(), before));
    EXPECT_FALSE (undoManager.canUndo());
}

TEST_F (CommunicationProcessTest, UndoAfterReceivingATuningRestoresTheSlot)
{
    const auto before = library();
    auto& undoManager = application::ApplicationUndoManager::getInstance();

    // The index covers both kinds: 0 to 5 are octaves, scales start at 6. So 8 is scale slot 8 - 6
    // = 2, and 1 is octave slot 1.
    manager().receiveTuning (8); // user scale 3
    manager().receiveTuning (1); // user octave 2

    EXPECT_EQ (library().getTuneScale (2).getBlock(), synthMemory().getTuneScale (2).getBlock());
    EXPECT_EQ (library().getTuneOct (1).getBlock(), synthMemory().getTuneOct (1).getBlock());
    EXPECT_EQ (undoManager.getUndoDescription(), "Receive Tune Oct");

    // The two receives are separate transactions, undone in reverse: first the octave, then the
    // scale.
    undoManager.undo();
    EXPECT_EQ (undoManager.getUndoDescription(), "Receive Tune Scale");
    undoManager.undo();

    EXPECT_TRUE (sameBlocks (library(), before));
}

TEST_F (CommunicationProcessTest, DeclinedWriteWarningStartsNothing)
{
    presenter.setWriteAnswer (false);

    manager().writeLibrary();
    manager().writeSelectedPrograms();
    manager().writeTuning (3);

    // Not even an identity request goes out, so the question is asked before any traffic, and a
    // refusal does not carry over to the next command.
    EXPECT_TRUE (received().empty());
    EXPECT_EQ (presenter.getNumWriteQuestions(), 3);
}

TEST_F (CommunicationProcessTest, DoNotConfirmAgainSwitchesTheWarningOff)
{
    // The second argument stands for the choice not to be asked again. The first write still asks,
    // the second goes ahead without a question.
    presenter.setWriteAnswer (true, true);

    manager().writeTuning (3);
    manager().writeTuning (9);

    EXPECT_EQ (presenter.getNumWriteQuestions(), 1);
    EXPECT_FALSE (manager().getWriteWarningSetting().isWarningEnabled());
    EXPECT_EQ (countReceived (0x45), 1);
    EXPECT_EQ (countReceived (0x44), 1);
    EXPECT_EQ (synthMemory().getTuneOct (3).getBlock(), library().getTuneOct (3).getBlock());
}
} // namespace
