#include "CommunicationFixture.h"
#include "support/MessageLoop.h"

#include "midi/MidiCommunicationManager.h"
#include "midi/MidiDeviceManager.h"

namespace
{
class DeviceDiscoveryTest : public test::CommunicationFixture
{
protected:
    midi::MidiDeviceManager& deviceManager() { return midi::MidiDeviceManager::getInstance(); }

    /** Runs a scan to its end, as start-up does. */
    bool scan()
    {
        deviceManager().startScan();
        return test::runMessageLoopUntil ([this] { return deviceManager().isScanCompleted(); }, 5000);
    }
};

TEST_F (DeviceDiscoveryTest, ScanFindsTheSynthesizerAmongOtherPorts)
{
    // Pair 0 is the rig's; two more pairs lead nowhere.
    rig.getService().addInputPort ({ "Keyboard IN" });
    rig.getService().addOutputPort ({ "Keyboard OUT" });

    EXPECT_FALSE (deviceManager().openPorts()) << "the first open starts a scan";
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return deviceManager().isScanCompleted(); }));

    EXPECT_TRUE (deviceManager().isDeviceFound());
    EXPECT_EQ (deviceManager().getInputPortIndex(), tessarinePair);
    EXPECT_EQ (deviceManager().getOutputPortIndex(), tessarinePair);
    EXPECT_EQ (deviceManager().getScanner().getNumOpenInputs(), 0) << "the scan closes its ports";
    EXPECT_TRUE (deviceManager().openPorts());
    EXPECT_EQ (deviceManager().getMidi().GetInputIndex(), tessarinePair);
}

TEST_F (DeviceDiscoveryTest, TheEchoByteSelectsTheOutput)
{
    rig.getService().addOutputPort ({ "Second OUT" });
    rig.getService().addOutputPort ({ "Third OUT" });
    rig.searchEchoOverride = 2;

    ASSERT_TRUE (scan());

    EXPECT_EQ (deviceManager().getInputPortIndex(), tessarinePair);
    EXPECT_EQ (deviceManager().getOutputPortIndex(), 2);
}

TEST_F (DeviceDiscoveryTest, InvalidSearchRepliesAreIgnored)
{
    for (const auto wrongModel : { true, false })
    {
        rig.searchReplyWrongModel = wrongModel;
        rig.searchReplyShort = ! wrongModel;

        ASSERT_TRUE (scan());

        EXPECT_FALSE (deviceManager().isDeviceFound());
        EXPECT_EQ (deviceManager().getInputPortIndex(), -1);
        EXPECT_EQ (deviceManager().getOutputPortIndex(), -1);
        EXPECT_FALSE (deviceManager().openPorts());
    }
}

TEST_F (DeviceDiscoveryTest, TheFirstOfTwoSynthesizersIsUsed)
{
    // A second tessarine on pair 1 answers the search later than the rig.
    auto& service = rig.getService();
    const auto second = rig.addPortPair ("second tessarine");
    service.setReceiver (second,
                         [&service, second] (std::span<const uint8_t> bytes)
                         {
                             if (bytes.size() == 6 && bytes[1] == 0x42 && bytes[2] == 0x50)
                             {
                                 std::thread ([&service, second, echo = bytes[4]]
                                              {
                                                  juce::Thread::sleep (200);
                                                  service.deliver (second, std::vector<uint8_t> { 0xF0, 0x42, 0x50, 0x01, 0, echo, 0x44, 0x01, 0, 0, 0, 0, 0, 0, 0xF7 });
                                              })
                                     .detach();
                             }
                         });

    ASSERT_TRUE (scan());

    EXPECT_EQ (deviceManager().getInputPortIndex(), tessarinePair);
    EXPECT_EQ (deviceManager().getOutputPortIndex(), tessarinePair);
    juce::Thread::sleep (300); // the late reply has come and gone
}

TEST_F (DeviceDiscoveryTest, ManualNamesChooseThePorts)
{
    rig.addPortPair ("Other");
    useManualPorts ("Other");
    EXPECT_EQ (deviceManager().getInputPortIndex(), 1);
    EXPECT_EQ (deviceManager().getOutputPortIndex(), 1);
    EXPECT_TRUE (deviceManager().isDeviceFound());

    useManualPorts ("Gone");
    EXPECT_EQ (deviceManager().getInputPortIndex(), -1);
    EXPECT_FALSE (deviceManager().openPorts());
    EXPECT_FALSE (deviceManager().getMidi().IsInputOpen()) << "a failed open closes the input again";
}

TEST_F (DeviceDiscoveryTest, OpenPortsStayOpenUntilClosed)
{
    rig.addPortPair ("Other");
    useManualPorts();
    ASSERT_TRUE (deviceManager().openPorts());

    useManualPorts ("Other");
    EXPECT_TRUE (deviceManager().openPorts());
    deviceManager().setAutoScan (true);
    ASSERT_TRUE (scan());
    EXPECT_TRUE (deviceManager().openPorts());
    EXPECT_EQ (deviceManager().getMidi().GetInputIndex(), tessarinePair);
    EXPECT_EQ (deviceManager().getMidi().GetOutputIndex(), tessarinePair);

    deviceManager().closePorts();
    EXPECT_FALSE (deviceManager().getMidi().IsInputOpen());
    EXPECT_FALSE (deviceManager().getMidi().IsOutputOpen());
}

TEST_F (DeviceDiscoveryTest, DriverCheckWarnsOnlyAwayFromTheMakersDriver)
{
    const struct
    {
        int maker, inputProduct, outputProduct;
        bool warns;
    } cases[] = {
        { 55, 5, 6, false },
        { 55, 6, 5, true },
        { 54, 5, 6, true },
        { -1, -1, -1, true },
    };

    auto& manager = x48061_midi::MidiCommunicationManager::getInstance();

    // Nothing is known before a scan: the check passes without a word.
    EXPECT_TRUE (manager.checkVendorDriver());
    EXPECT_EQ (presenter.getNumDriverWarnings(), 0);

    for (const auto& ports : cases)
    {
        const auto name = juce::String ("Port ") + juce::String (ports.maker) + juce::String (ports.inputProduct);
        rig.addPortPair (name, ports.maker, ports.inputProduct, ports.outputProduct);
        useManualPorts (name);

        const auto warningsBefore = presenter.getNumDriverWarnings();
        presenter.setDriverWarningAnswer (false);

        EXPECT_EQ (manager.checkVendorDriver(), ! ports.warns) << name;
        EXPECT_EQ (presenter.getNumDriverWarnings() - warningsBefore, ports.warns ? 1 : 0) << name;
    }

    presenter.setDriverWarningAnswer (true);
    EXPECT_TRUE (manager.checkVendorDriver()) << "OK in the warning goes on";
}
} // namespace
