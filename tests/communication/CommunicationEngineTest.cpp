#include "CommunicationFixture.h"

#include "midi/DeviceInquiry.h"
#include "midi/MidiCommunicationResult.h"
#include "midi/MidiDeviceManager.h"
#include "midi/ProgramDataReceiver.h"
#include "midi/SysExGenerator.h"

#include <chrono>

namespace
{
using midi::MidiCommunicationResult;

TEST (MidiCommunicationResultTest, EveryCodeHasItsMessageAndDetailKeys)
{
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
    };

    for (const auto& expected : cases)
    {
        EXPECT_EQ (MidiCommunicationResult::getMessageKey (expected.code), expected.message);
        EXPECT_EQ (MidiCommunicationResult::getDetailKey (expected.code), expected.detail);
    }

    EXPECT_TRUE (MidiCommunicationResult::getMessageKey (9).isEmpty());
    EXPECT_TRUE (MidiCommunicationResult::getDetail (-1).isEmpty());
}

class CommunicationEngineTest : public test::CommunicationFixture
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        useManualPorts();
        ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    }

    CBWXMidi& portLayer() { return midi::MidiDeviceManager::getInstance().getMidi(); }
};

TEST_F (CommunicationEngineTest, DefaultTimeoutsHoldWithoutTheTestHook)
{
    shortTimeouts.reset();
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getInquiryMs(), 3000);
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getReceiveMs(), 5000);
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getTransmitMs(), 3000);
    EXPECT_EQ (x48061_midi::ExchangeTimeouts::getCurrentTransmitMs(), 5000);

    // A reply 3001 ms late is not accepted: nobody answering ends the inquiry after 3000 ms.
    rig.answersIdentity = false;
    x48061_midi::DeviceInquiry inquiry (portLayer());
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ (inquiry.inquire(), MidiCommunicationResult::timeout);
    EXPECT_GE (std::chrono::steady_clock::now() - start, std::chrono::milliseconds (3000));
}

TEST_F (CommunicationEngineTest, InquiryLearnsChannelAndRejectsOtherDevices)
{
    rig.channel = 9;
    x48061_midi::DeviceInquiry inquiry (portLayer());
    EXPECT_EQ (inquiry.inquire(), 0);
    EXPECT_EQ (inquiry.getFoundChannel(), 9);
    EXPECT_EQ (inquiry.getVersion(), (std::array<int, 3> { 1, 2, 3 }));

    rig.identityModelLow = 0x45;
    x48061_midi::DeviceInquiry another (portLayer());
    EXPECT_EQ (another.inquire(), MidiCommunicationResult::targetDevice);
}

TEST_F (CommunicationEngineTest, WaitSkipsOtherKindsAndKeepsArrivalOrder)
{
    rig.setMemory (makeRandomLibrary (3));
    x48061_midi::ProgramDataReceiver receiver (portLayer(), 0);
    const x48061_midi::SysExGenerator generator (0, test::SynthRig::productId, -1);

    // An Ack queued before the dump is dropped; of two dumps the first is taken.
    rig.sendToApplication (generator.createFunctionMessage (0x23));
    rig.sendToApplication (generator.createProgramDataDump (1, rig.getMemory().getProgram (1)), 100);
    rig.sendToApplication (generator.createProgramDataDump (2, rig.getMemory().getProgram (2)));

    const auto first = receiver.waitForMessage ({ x48061_midi::AnalyzedInformation::ProgramDataDump }, 1000);
    const auto second = receiver.waitForMessage ({ x48061_midi::AnalyzedInformation::ProgramDataDump }, 1000);
    const auto none = receiver.waitForMessage ({ x48061_midi::AnalyzedInformation::ProgramDataDump }, 50);

    EXPECT_EQ (first.number, 1);
    EXPECT_EQ (second.number, 2);
    EXPECT_EQ (none.kind, x48061_midi::AnalyzedInformation::Unknown);
    EXPECT_TRUE (none.data.empty());
}

TEST_F (CommunicationEngineTest, ReceiverMapsEveryAnswer)
{
    rig.setMemory (makeRandomLibrary (4));
    rig.refuseProgramRequests (1, 1);
    rig.cutProgramDump (2);
    rig.silenceFromProgram (3);

    const struct
    {
        int program;
        int expected;
    } cases[] = { { 0, 0 }, { 1, 5 }, { 2, 8 }, { 3, 3 } };

    for (const auto& answer : cases)
    {
        x48061_midi::ProgramDataReceiver receiver (portLayer(), 0);
        EXPECT_EQ (receiver.receive (answer.program), answer.expected) << answer.program;
    }
}
} // namespace
