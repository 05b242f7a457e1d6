/*
 * Tests the layers below the communication processes: the result code texts, the device inquiry
 * and the receiver for program dumps. After the first test, the cases share a fixture that opens
 * manual ports to the virtual synthesizer, so a message passes through the real port layer and the
 * reply comes back the same way. Faults are set on the synthesizer before an exchange starts, and
 * the code the exchange returns is then compared with the expected one. No session or presenter
 * takes part here, so a test calls the inquiry or the receiver directly and blocks until it
 * returns.
 */
#include "CommunicationFixture.h"
#include "ScriptedMidiPeer.h"

#include "midi/discovery/DeviceInquiry.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/ProgramDataReceiver.h"
#include "midi/sysex/SysExGenerator.h"

#include <chrono>

namespace
{
using midi::MidiCommunicationResult;

TEST (MidiCommunicationResultTest, EveryCodeHasItsMessageAndDetailKeys)
{
    // Code 1 uses a single key for both message and detail. In the other rows the detail key is
    // the message key with "Detail" appended.
    const struct
    {
        int code;
        const char* message;
        const char* detail;
    } cases[] = {
        { 0, "MidiCommunicationNoError", "MidiCommunicationNoErrorDetail" },
        { 1, "MidiCommunicationCanceled", "MidiCommunicationCanceled" },
        { 2, "MidiCommunicationErrorFailedToOpenDialog", "MidiCommunicationErrorFailedToOpenDialogDetail" },
        { 3, "MidiCommunicationErrorTimeout", "MidiCommunicationErrorTimeoutDetail" },
        { 4, "MidiCommunicationErrorTargetDevice", "MidiCommunicationErrorTargetDeviceDetail" },
        { 5, "MidiCommunicationErrorReceiveNakOnReceive", "MidiCommunicationErrorReceiveNakOnReceiveDetail" },
        { 6, "MidiCommunicationErrorReceiveNakOnWrite", "MidiCommunicationErrorReceiveNakOnWriteDetail" },
        { 7, "MidiCommunicationErrorReceiveWriteError", "MidiCommunicationErrorReceiveWriteErrorDetail" },
        { 8, "MidiCommunicationErrorMessageBroken", "MidiCommunicationErrorMessageBrokenDetail" },
        { 9, "MidiCommunicationErrorPortGone", "MidiCommunicationErrorPortGoneDetail" },
        { 10, "MidiCommunicationErrorSendFailed", "MidiCommunicationErrorSendFailedDetail" },
    };

    for (const auto& expected : cases)
    {
        EXPECT_EQ (MidiCommunicationResult::getMessageKey (expected.code), expected.message);
        EXPECT_EQ (MidiCommunicationResult::getDetailKey (expected.code), expected.detail);
    }

    // Codes outside the table, here the count itself and -1, give an empty text, so a caller can
    // pass an unknown code and test the result with isEmpty().
    EXPECT_TRUE (MidiCommunicationResult::getMessageKey (MidiCommunicationResult::numCodes).isEmpty());
    EXPECT_TRUE (MidiCommunicationResult::getDetail (-1).isEmpty());
}

class CommunicationEngineTest : public test::CommunicationFixture
{
protected:
    void SetUp() override
    {
        // The base class must go first: it registers the virtual MIDI service and starts the
        // synthesizer whose ports are opened below.
        CommunicationFixture::SetUp();
        useManualPorts();
        ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    }

    CBWXMidi& portLayer() { return midi::MidiDeviceManager::getInstance().getMidi(); }
};

TEST_F (CommunicationEngineTest, DefaultTimeoutsHoldWithoutTheTestHook)
{
    // SetUp installed the shortening. Dropping it brings back the full values; with the divisor of
    // 20, an inquiry wait of 3000 ms would be 150 ms.
    shortTimeouts.reset();
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getInquiryMs(), 3000);
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getReceiveMs(), 5000);
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getTransmitMs(), 3000);
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getCurrentTransmitMs(), 5000);

    // Nobody answering ends the inquiry after the full 3000 ms, not before.
    synth().addFault ({ Fault::Kind::silent, Fault::Target::identity });
    x48061_midi::DeviceInquiry inquiry (portLayer());
    // A steady clock does not follow changes of the system time, so the lower bound checked below
    // cannot be missed that way.
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ (inquiry.inquire(), MidiCommunicationResult::timeout);
    EXPECT_GE (std::chrono::steady_clock::now() - start, std::chrono::milliseconds (3000));
}

TEST_F (CommunicationEngineTest, InquiryLearnsChannelAndRejectsOtherDevices)
{
    // The inquiry is given nothing but the port object, so the 9 expected below has to come out of
    // the identity reply.
    synth().setChannel (9);
    x48061_midi::DeviceInquiry inquiry (portLayer());
    EXPECT_EQ (inquiry.inquire(), 0);
    EXPECT_EQ (inquiry.getFoundChannel(), 9);
    EXPECT_EQ (inquiry.getVersion(), (std::array<int, 3> { 1, 0, 0 })) << "the virtual synthesizer's version";

    // Another model of the maker answers the identity request.
    const test::ScriptedMidiPeer otherModel (*service, "other model",
                                             { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x45, 0x01, 0x00, 0x00, 0x01, 0x02, 0x03, 0x00, 0xF7 });
    // The new port name is used when ports are opened, so the pair to the virtual synthesizer is
    // closed before the switch.
    midi::MidiDeviceManager::getInstance().closePorts();
    useManualPorts ("other model");
    ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());

    x48061_midi::DeviceInquiry another (portLayer());
    EXPECT_EQ (another.inquire(), MidiCommunicationResult::targetDevice);
    // The scripted peer is a local and ends with this test, before TearDown runs, so the ports to
    // it are closed while it still exists.
    midi::MidiDeviceManager::getInstance().closePorts();
}

TEST_F (CommunicationEngineTest, WaitSkipsOtherKindsAndKeepsArrivalOrder)
{
    const auto memory = makeRandomLibrary (3);
    synth().loadMemory (memory);
    synth().setChunkSize (100); // the dumps arrive in pieces
    x48061_midi::ProgramDataReceiver receiver (portLayer(), 0);
    const x48061_midi::SysExGenerator generator (0, x48061_midi::VirtualSynthesizer::productId, -1);

    // The Ack for a dump is answered before the two requested dumps: it is
    // dropped, and of the two dumps the first is taken.
    portLayer().Send (CBWXMidiMessage (generator.createProgramDataDump (0, memory.getProgram (0))));
    portLayer().Send (CBWXMidiMessage (generator.createProgramDataDumpRequest (1)));
    portLayer().Send (CBWXMidiMessage (generator.createProgramDataDumpRequest (2)));
    // Lets the synthesizer work through the three messages before the first wait. The replies
    // therefore arrive while nobody waits and have to be kept in order.
    ASSERT_TRUE (synth().waitUntilIdle (patienceMs));

    const auto first = receiver.waitForMessage ({ x48061_midi::AnalyzedInformation::ProgramDataDump }, patienceMs);
    const auto second = receiver.waitForMessage ({ x48061_midi::AnalyzedInformation::ProgramDataDump }, patienceMs);
    // Nothing more is due, so this wait runs to its end. 50 ms keeps that short where patienceMs
    // would cost 20 seconds.
    const auto none = receiver.waitForMessage ({ x48061_midi::AnalyzedInformation::ProgramDataDump }, 50);

    EXPECT_EQ (first.number, 1);
    EXPECT_EQ (second.number, 2);
    EXPECT_EQ (none.kind, x48061_midi::AnalyzedInformation::Unknown);
    EXPECT_TRUE (none.data.empty());
}

TEST_F (CommunicationEngineTest, ReceiverMapsEveryAnswer)
{
    synth().loadMemory (makeRandomLibrary (4));
    // The last value limits this refusal to one request. The check after the loop relies on that.
    synth().addFault ({ Fault::Kind::nak, Fault::Target::program, 1, 1 });
    synth().addFault ({ Fault::Kind::broken, Fault::Target::program, 2 });
    synth().addFault ({ Fault::Kind::silent, Fault::Target::program, 3 });

    const struct
    {
        int program;
        int expected;
    } cases[] = {
        { 0, MidiCommunicationResult::noError },
        { 1, MidiCommunicationResult::receiveNakOnReceive },
        { 2, MidiCommunicationResult::messageBroken },
        { 3, MidiCommunicationResult::timeout },
    };

    for (const auto& answer : cases)
    {
        // A new receiver for each program, so no case starts with something an earlier one left
        // behind.
        x48061_midi::ProgramDataReceiver receiver (portLayer(), 0);
        EXPECT_EQ (receiver.receive (answer.program), answer.expected) << answer.program;
    }

    // Must come after the loop, which has used up the single refusal for program 1. The same
    // request now succeeds.
    x48061_midi::ProgramDataReceiver receiver (portLayer(), 0);
    ASSERT_EQ (receiver.receive (1), 0) << "the refusal was for one request only";
    EXPECT_EQ (receiver.getReceived().getBlock(), synthMemory().getProgram (1).getBlock());
}
} // namespace
