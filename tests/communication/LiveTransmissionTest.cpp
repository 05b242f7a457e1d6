#include "CommunicationFixture.h"
#include "support/MessageLoop.h"

#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/sysex/MidiMessageAnalyzer.h"

#include <atomic>
#include <optional>
#include <thread>

namespace
{
class LiveTransmissionTest : public test::CommunicationFixture
{
protected:
    // The base fixture is set up before the ports are opened. A failed ASSERT here keeps the test
    // body from running, which is wanted because no transmission can work without open ports.
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        useManualPorts();
        ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    }

    // The number goes into the name so that a test can tell from a received dump which request it
    // came from. Names come back padded to 12 characters, "Live 0" with six spaces behind it,
    // hence the trim() in the comparisons.
    static x48061_data::ProgramData programNamed (int number)
    {
        x48061_data::ProgramData program;
        program.setName ("Live " + juce::String (number));
        return program;
    }

    x48061_midi::MidiCommunicationManager& manager() { return x48061_midi::MidiCommunicationManager::getInstance(); }

    // Watches the program transmitter's thread alone. Tests that use the scale or octave
    // transmitter need their own condition.
    bool waitUntilIdle()
    {
        return test::runMessageLoopUntil ([this] { return ! manager().getProgramTransmitter().isThreadRunning(); }, patienceMs);
    }
};

TEST_F (LiveTransmissionTest, ABurstSendsTheFirstAtOnceAndThenOnlyTheLast)
{
    // The first selection starts a transmission at once; the rest arrive while
    // it runs: the synthesizer takes the first dump only once the burst is over.
    std::atomic<bool> burstOver { false };
    // Holding up the dump keeps its reply back, so the transmitter stays busy. The size test
    // guards the access to byte 6 and lets the shorter identity request pass without blocking.
    synth().setMessageObserver ([&burstOver] (std::span<const uint8_t> message)
    {
        if (message.size() > 6 && message[6] == 0x40)
            waitOnThisThread ([&burstOver] { return burstOver.load(); });
    });

    manager().transmitCurrentProgram (programNamed (0));
    // The first dump must have arrived before the burst starts. Otherwise a later program could
    // replace program 0 before it is sent, and "Live 0" would be missing below.
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return countReceived (0x40) == 1; }, patienceMs));

    // Requests 1 to 49 come in while the first transmission is held. Each replaces the one still
    // pending, so 49 is what remains to be sent.
    for (int number = 1; number < 50; ++number)
        manager().transmitCurrentProgram (programNamed (number));

    // Must follow the loop: releasing the synthesizer earlier would let a program from the middle
    // of the burst go out.
    burstOver = true;

    ASSERT_TRUE (waitUntilIdle());

    std::vector<juce::String> sentNames;

    for (const auto& message : received())
    {
        // The analyzer turns the raw message back into block data, from which the program and its
        // name can be rebuilt.
        const auto information = x48061_midi::MidiMessageAnalyzer (x48061_midi::VirtualSynthesizer::productId).analyze (std::span<const uint8_t> (message));

        if (information.kind == x48061_midi::AnalyzedInformation::CurrentProgramDataDump)
        {
            x48061_data::ProgramData sent;
            sent.setBlock (information.data.data(), information.data.size());
            sentNames.push_back (sent.getName().trim());
        }
    }

    EXPECT_EQ (sentNames, (std::vector<juce::String> { "Live 0", "Live 49" }));
    EXPECT_EQ (synth().getCurrentProgram().getName().trim(), "Live 49");
    EXPECT_EQ (manager().getProgramTransmitter().getNumTransmissions(), 2);
}

TEST_F (LiveTransmissionTest, ACommandWaitsForARunningLiveTransmission)
{
    // Slow, but quick enough that the command's inquiry is answered in time
    // after the live dump's answer, which the command does not wait for.
    synth().setLatency (60);
    synth().loadMemory (makeRandomLibrary (5));
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 4 });

    manager().transmitCurrentProgram (programNamed (1));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! received().empty(); }, patienceMs));

    manager().receiveSelectedPrograms();

    const auto messages = received();
    const auto isFunction = [] (const std::vector<uint8_t>& message, uint8_t function)
    { return message.size() > 6 && message[1] == 0x42 && message[6] == function; };
    const auto dump = std::find_if (messages.begin(), messages.end(), [&] (auto& m) { return isFunction (m, 0x40); });
    const auto request = std::find_if (messages.begin(), messages.end(), [&] (auto& m) { return isFunction (m, 0x1C); });

    ASSERT_NE (dump, messages.end());
    ASSERT_NE (request, messages.end());
    EXPECT_LT (dump - messages.begin(), request - messages.begin());
    EXPECT_EQ (synth().getCurrentProgram().getName().trim(), "Live 1");
    EXPECT_EQ (x48061_data::DataCenter::getInstance().getLibrary().getProgram (4).getBlock(),
               synthMemory().getProgram (4).getBlock());
}

TEST_F (LiveTransmissionTest, StoppingDoesNotWaitForASilentSynthesizersAnswer)
{
    // Every command stops live transmission first, on the message thread: a
    // synthesizer that never answers the edit buffer's dump would hold the
    // window for the whole wait (5 s with the real timeouts).
    shortTimeouts.reset();
    synth().addFault ({ x48061_midi::VirtualSynthesizerFault::Kind::silent, x48061_midi::VirtualSynthesizerFault::Target::current });

    manager().transmitCurrentProgram (programNamed (1));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return countReceived (0x40) == 1; }, patienceMs));
    ASSERT_TRUE (manager().getProgramTransmitter().isSending());

    std::atomic<bool> stopped { false };
    std::thread stopping ([this, &stopped]
    {
        manager().getProgramTransmitter().stop();
        stopped = true;
    });

    EXPECT_TRUE (test::runMessageLoopUntil ([&stopped] { return stopped.load(); }, 2000));
    stopping.join();
}

TEST_F (LiveTransmissionTest, ACommandWaitsForALiveTransmissionOffTheMessageThread)
{
    // The live transmission's inquiry goes unanswered: the command must wait
    // for it to end, but the message loop turns meanwhile.
    synth().addFault ({ x48061_midi::VirtualSynthesizerFault::Kind::silent, x48061_midi::VirtualSynthesizerFault::Target::identity, 0, 1 });
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 2 });

    manager().transmitCurrentProgram (programNamed (1));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! received().empty(); }, patienceMs));
    ASSERT_TRUE (manager().getProgramTransmitter().isSending());

    std::optional<bool> liveStillSendingWhenServed;
    juce::MessageManager::callAsync ([this, &liveStillSendingWhenServed]
                                     { liveStillSendingWhenServed = manager().getProgramTransmitter().isSending(); });
    manager().receiveSelectedPrograms();

    ASSERT_TRUE (liveStillSendingWhenServed.has_value());
    EXPECT_TRUE (*liveStillSendingWhenServed) << "the message thread waited for the live transmission";
    EXPECT_EQ (x48061_data::DataCenter::getInstance().getLibrary().getProgram (2).getBlock(), synthMemory().getProgram (2).getBlock());
}

TEST_F (LiveTransmissionTest, NothingIsSentWhileThePortsAreClosed)
{
    // As at start-up before the device search has found the synthesizer: a
    // send would wait for an answer in vain, and the first command (the
    // automatic Receive all) would wait for it on the message thread.
    midi::MidiDeviceManager::getInstance().closePorts();

    manager().transmitCurrentProgram (programNamed (1));
    manager().transmitCurrentTuneScale (x48061_data::TuneScaleData());
    manager().transmitCurrentTuneOct (x48061_data::TuneOctData());

    EXPECT_FALSE (manager().getProgramTransmitter().isThreadRunning());
    EXPECT_FALSE (manager().getScaleTransmitter().isThreadRunning());
    EXPECT_FALSE (manager().getOctaveTransmitter().isThreadRunning());
    EXPECT_EQ (manager().getProgramTransmitter().getNumTransmissions(), 0);

    // Once they are open, the next selection goes out.
    ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    manager().transmitCurrentProgram (programNamed (2));
    ASSERT_TRUE (waitUntilIdle());
    EXPECT_EQ (synth().getCurrentProgram().getName().trim(), "Live 2");
}

TEST_F (LiveTransmissionTest, RequestsDuringACommandAreDropped)
{
    // A request from another thread while the command's exchange runs.
    synth().setMessageObserver ([this] (std::span<const uint8_t> message)
    {
        // A 10-byte message with function 0x1C is a program request. It arrives in the middle of
        // the command's exchange, the moment at which a live request has to be turned away.
        if (message.size() == 10 && message[6] == 0x1C)
        {
            EXPECT_TRUE (manager().isCommunicating());
            manager().transmitCurrentProgram (programNamed (2));
        }
    });
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0, 1 });

    manager().receiveSelectedPrograms();

    // A request that had been taken would have started the transmitter's
    // thread at once, which then either still runs or has counted its
    // transmission: no waiting is needed to see that none was taken.
    EXPECT_FALSE (manager().isCommunicating());
    EXPECT_FALSE (manager().getProgramTransmitter().isThreadRunning());
    EXPECT_EQ (manager().getProgramTransmitter().getNumTransmissions(), 0);
    EXPECT_EQ (countReceived (0x40), 0);
}

TEST_F (LiveTransmissionTest, TuningCommandSendsToTheEditBuffer)
{
    presenter.setWriteAnswer (true);
    x48061_data::DataCenter::getInstance().getLibrary().copyFrom (makeRandomLibrary (6));
    // Tuning numbers from 6 up name scales: 7 - 6 = 1, so getTuneScale (1) is the expected content
    // below.
    manager().transmitCurrentTuning (7); // user scale 2
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return countReceived (0x44) == 1; }, patienceMs));
    // Waiting for the thread to end as well makes sure that nothing follows the dump, which must
    // be the last message for back() to find it.
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! manager().getScaleTransmitter().isThreadRunning(); }, patienceMs));

    EXPECT_EQ (received().back()[7], 0x7F) << "the current tuning number";
    EXPECT_EQ (synth().getCurrentTuneScale().getBlock(),
               x48061_data::DataCenter::getInstance().getLibrary().getTuneScale (1).getBlock());
}
} // namespace

TEST_F (LiveTransmissionTest, ProgramScaleAndOctaveEditedAtOnceTakeTurnsOnThePort)
{
    // Each round starts the three transmitter threads at the same moment; they
    // share one port. Every request must get its own reply before the next
    // request goes out, whichever thread sends it.
    constexpr int rounds = 25;
    x48061_data::TuneScaleData lastScale;
    x48061_data::TuneOctData lastOctave;
    auto& transmitters = manager();
    const auto allIdle = [&transmitters]
    {
        return ! transmitters.getProgramTransmitter().isThreadRunning() && ! transmitters.getScaleTransmitter().isThreadRunning()
               && ! transmitters.getOctaveTransmitter().isThreadRunning();
    };

    // Entries left from before would break both the total and the even/odd pairing of requests and
    // replies.
    synth().getLog().clear();

    for (int round = 0; round < rounds; ++round)
    {
        // Another argument each round gives other tunings, so a buffer left over from an earlier
        // round would show up in the final comparison.
        const auto library = makeRandomLibrary (round + 100);
        lastScale = library.getTuneScale (round % 6);
        lastOctave = library.getTuneOct (round % 6);

        manager().transmitCurrentProgram (programNamed (round));
        manager().transmitCurrentTuneScale (lastScale);
        manager().transmitCurrentTuneOct (lastOctave);
        // The next round starts after all three threads have ended. Without this wait a new
        // request could replace a pending one and the total would fall short.
        ASSERT_TRUE (test::runMessageLoopUntil (allIdle, patienceMs)) << "round " << round;
    }

    const x48061_midi::MidiMessageAnalyzer analyzer (x48061_midi::VirtualSynthesizer::productId);
    const auto entries = synth().getLog().getEntries();
    // 25 rounds * 3 transmitters * 4 messages = 300. The loop below reads entries in pairs and
    // needs this even count.
    ASSERT_EQ (entries.size(), (size_t) rounds * 3 * 4) << "an identity request and a dump, each answered, per transmission";

    for (size_t index = 0; index < entries.size(); index += 2)
    {
        const auto& request = entries[index];
        const auto& reply = entries[index + 1];
        // The flag is seen from the synthesizer: false for what it received, true for what it
        // sent. Two requests in a row would mean that two threads had overlapped on the port.
        ASSERT_FALSE (request.sent) << "message " << index << " is a request";
        ASSERT_TRUE (reply.sent) << "message " << index + 1 << " answers message " << index << " before anything else is sent";

        // Byte 1 tells the two requests of a transmission apart: 0x7E asks for the identity,
        // anything else is a dump and must be answered with Ack.
        const auto isIdentityRequest = request.bytes.size() > 1 && request.bytes[1] == 0x7E;
        const auto replyKind = analyzer.analyze (std::span<const uint8_t> (reply.bytes)).kind;
        EXPECT_EQ (replyKind, isIdentityRequest ? x48061_midi::AnalyzedInformation::DeviceInquiryReply
                                                : x48061_midi::AnalyzedInformation::Ack)
            << "message " << index + 1;
    }

    EXPECT_EQ (manager().getProgramTransmitter().getNumFailures(), 0);
    EXPECT_EQ (manager().getScaleTransmitter().getNumFailures(), 0);
    EXPECT_EQ (manager().getOctaveTransmitter().getNumFailures(), 0);
    // The buffers must hold the data of the last round, here "Live 24".
    EXPECT_EQ (synth().getCurrentProgram().getName().trim(), "Live " + juce::String (rounds - 1));
    EXPECT_EQ (synth().getCurrentTuneScale().getBlock(), lastScale.getBlock());
    EXPECT_EQ (synth().getCurrentTuneOct().getBlock(), lastOctave.getBlock());
}
