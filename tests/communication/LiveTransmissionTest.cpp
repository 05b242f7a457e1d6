#include "CommunicationFixture.h"
#include "support/MessageLoop.h"

#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "midi/MidiCommunicationManager.h"
#include "midi/MidiDeviceManager.h"
#include "midi/MidiMessageAnalyzer.h"

namespace
{
class LiveTransmissionTest : public test::CommunicationFixture
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        useManualPorts();
        ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    }

    static x48061_data::ProgramData programNamed (int number)
    {
        x48061_data::ProgramData program;
        program.setName ("Live " + juce::String (number));
        return program;
    }

    x48061_midi::MidiCommunicationManager& manager() { return x48061_midi::MidiCommunicationManager::getInstance(); }

    bool waitUntilIdle()
    {
        return test::runMessageLoopUntil ([this] { return ! manager().getProgramTransmitter().isThreadRunning(); });
    }
};

TEST_F (LiveTransmissionTest, ABurstSendsTheFirstAtOnceAndThenOnlyTheLast)
{
    rig.latencyMs = 20;

    // The first selection starts a transmission at once; the rest arrive while it runs.
    manager().transmitCurrentProgram (programNamed (0));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! rig.getReceivedMessages().empty(); }));

    for (int number = 1; number < 50; ++number)
        manager().transmitCurrentProgram (programNamed (number));

    ASSERT_TRUE (waitUntilIdle());

    std::vector<juce::String> sentNames;

    for (const auto& message : rig.getReceivedMessages())
    {
        const auto information = x48061_midi::MidiMessageAnalyzer (test::SynthRig::productId).analyze (std::span<const uint8_t> (message));

        if (information.kind == x48061_midi::AnalyzedInformation::CurrentProgramDataDump)
        {
            x48061_data::ProgramData sent;
            sent.setBlock (information.data.data(), information.data.size());
            sentNames.push_back (sent.getName().trim());
        }
    }

    EXPECT_EQ (sentNames, (std::vector<juce::String> { "Live 0", "Live 49" }));
    EXPECT_EQ (rig.getEditProgram().getName().trim(), "Live 49");
    EXPECT_EQ (manager().getProgramTransmitter().getNumTransmissions(), 2);
}

TEST_F (LiveTransmissionTest, ACommandWaitsForARunningLiveTransmission)
{
    rig.latencyMs = 100;
    rig.setMemory (makeRandomLibrary (5));
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 4 });

    manager().transmitCurrentProgram (programNamed (1));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return rig.getReceivedMessages().size() >= 1; }));

    manager().receiveSelectedPrograms();

    const auto messages = rig.getReceivedMessages();
    const auto isFunction = [] (const std::vector<uint8_t>& message, uint8_t function)
    { return message.size() > 6 && message[1] == 0x42 && message[6] == function; };
    const auto dump = std::find_if (messages.begin(), messages.end(), [&] (auto& m) { return isFunction (m, 0x40); });
    const auto request = std::find_if (messages.begin(), messages.end(), [&] (auto& m) { return isFunction (m, 0x1C); });

    ASSERT_NE (dump, messages.end());
    ASSERT_NE (request, messages.end());
    EXPECT_LT (dump - messages.begin(), request - messages.begin());
    EXPECT_EQ (rig.getEditProgram().getName().trim(), "Live 1");
    EXPECT_EQ (x48061_data::DataCenter::getInstance().getLibrary().getProgram (4).getBlock(),
               rig.getMemory().getProgram (4).getBlock());
}

TEST_F (LiveTransmissionTest, RequestsDuringACommandAreDropped)
{
    // A request from another thread while the command's exchange runs.
    rig.onMessage = [this] (const std::vector<uint8_t>& message)
    {
        if (message.size() == 10 && message[6] == 0x1C)
        {
            EXPECT_TRUE (manager().isCommunicating());
            manager().transmitCurrentProgram (programNamed (2));
        }
    };
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0, 1 });

    manager().receiveSelectedPrograms();
    test::runMessageLoopFor (100);

    EXPECT_FALSE (manager().isCommunicating());
    EXPECT_FALSE (manager().getProgramTransmitter().isThreadRunning());
    EXPECT_EQ (rig.getNumCurrentProgramDumps(), 0);
}

TEST_F (LiveTransmissionTest, TuningCommandSendsToTheEditBuffer)
{
    presenter.setWriteAnswer (true);
    manager().transmitCurrentTuning (7); // user scale 2
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return rig.countReceived (0x44) == 1; }));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! manager().getScaleTransmitter().isThreadRunning(); }));

    const auto messages = rig.getReceivedMessages();
    EXPECT_EQ (messages.back()[7], 0x7F) << "the current tuning number";
}
} // namespace
