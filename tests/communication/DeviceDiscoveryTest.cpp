/*
 * Checks how the device manager picks the synthesizer's port pair and opens it, either by a scan
 * or by a port name set by hand. A test puts ports and simulated synthesizers on the fixture's
 * MIDI service, lets the manager choose, and compares the chosen indices with those the
 * synthesizer reports. Scan results are read once isScanCompleted() holds, which the tests wait
 * for on a running message loop. Inputs and outputs are numbered separately, so both indices
 * matter.
 */
#include "CommunicationFixture.h"
#include "ScriptedMidiPeer.h"
#include "support/MessageLoop.h"

#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace
{
/** Each test puts its own synthesizers and ports on the service. */
class DeviceDiscoveryTest : public test::CommunicationFixture
{
protected:
    // Set in the constructor because googletest calls SetUp() after construction, so the flag is
    // in place by then.
    DeviceDiscoveryTest() { startsWithSynthesizer = false; }

    midi::MidiDeviceManager& deviceManager() { return midi::MidiDeviceManager::getInstance(); }

    /** A port pair with nothing behind it; returns the input's index. */
    int addPortPair (const juce::String& name, int maker = -1, int inputProduct = -1, int outputProduct = -1)
    {
        // Both directions share name and maker, but each has its own product, which lets the
        // driver test swap the two.
        service->addOutputPort ({ name, maker, outputProduct });
        return service->addInputPort ({ name, maker, inputProduct });
    }

    /** Runs a scan to its end, as start-up does. */
    bool scan()
    {
        deviceManager().startScan();
        return test::runMessageLoopUntil ([this] { return deviceManager().isScanCompleted(); }, patienceMs);
    }

    void expectFound (const x48061_midi::VirtualSynthesizer& synthesizer)
    {
        EXPECT_TRUE (deviceManager().isDeviceFound());
        EXPECT_EQ (deviceManager().getInputPortIndex(), synthesizer.getInputPortIndex());
        EXPECT_EQ (deviceManager().getOutputPortIndex(), synthesizer.getOutputPortIndex());
    }
};

TEST_F (DeviceDiscoveryTest, ScanFindsTheSynthesizerAmongOtherPorts)
{
    addPortPair ("Keyboard");
    auto& synthesizer = addSynthesizer (synthesizerName);
    addPortPair ("Mixer");

    // This test never calls scan(): the wait below relies on the refused open having started the
    // search.
    EXPECT_FALSE (deviceManager().openPorts()) << "the first open starts a scan";
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return deviceManager().isScanCompleted(); }, patienceMs));

    expectFound (synthesizer);
    EXPECT_EQ (deviceManager().getScanner().getNumOpenInputs(), 0) << "the scan closes its ports";
    EXPECT_TRUE (deviceManager().openPorts());
    EXPECT_EQ (deviceManager().getMidi().GetInputIndex(), synthesizer.getInputPortIndex());
}

TEST_F (DeviceDiscoveryTest, TheEchoByteSelectsTheOutput)
{
    // Two outputs come before the synthesizer's: its input is 0, its output 2.
    service->addOutputPort ({ "Keyboard" });
    service->addOutputPort ({ "Mixer" });
    auto& synthesizer = addSynthesizer (synthesizerName);
    // With equal indices, a scan that simply reused the input's index for the output would pass
    // unnoticed.
    ASSERT_NE (synthesizer.getInputPortIndex(), synthesizer.getOutputPortIndex());

    ASSERT_TRUE (scan());

    expectFound (synthesizer);
}

TEST_F (DeviceDiscoveryTest, InvalidSearchRepliesAreIgnored)
{
    // Each reply breaks one rule. The first has 15 bytes but 0x45 at index 6; the second has 0x44
    // there but three zeros before 0xF7 instead of four, so 14 bytes.
    const struct
    {
        const char* what;
        std::vector<uint8_t> reply;
    } cases[] = {
        { "another model", { 0xF0, 0x42, 0x50, 0x01, 0x00, 0x00, 0x45, 0x01, 0x00, 0x00, 0, 0, 0, 0, 0xF7 } },
        { "one byte short", { 0xF0, 0x42, 0x50, 0x01, 0x00, 0x00, 0x44, 0x01, 0x00, 0x00, 0, 0, 0, 0xF7 } },
    };

    for (const auto& peer : cases)
    {
        // Local to the loop body, so one case's peer is destroyed before the next one is
        // constructed.
        const test::ScriptedMidiPeer device (*service, peer.what, peer.reply);

        ASSERT_TRUE (scan());

        EXPECT_FALSE (deviceManager().isDeviceFound()) << peer.what;
        // An ignored reply must not leave half a pair behind: both directions stay at -1.
        EXPECT_EQ (deviceManager().getInputPortIndex(), -1) << peer.what;
        EXPECT_EQ (deviceManager().getOutputPortIndex(), -1) << peer.what;
        EXPECT_FALSE (deviceManager().openPorts()) << peer.what;
    }
}

TEST_F (DeviceDiscoveryTest, TheFirstOfTwoSynthesizersIsUsed)
{
    auto& first = addSynthesizer (synthesizerName);
    x48061_midi::VirtualSynthesizer::Settings late;
    late.latencyMs = 1000;
    auto& second = addSynthesizer ("second tessarine", late);

    ASSERT_TRUE (scan());

    expectFound (first);
    // expectFound() alone would also pass for a scan that stopped after the first port.
    EXPECT_FALSE (receivedBy (second).empty()) << "the second was asked too";
}

TEST_F (DeviceDiscoveryTest, ManualNamesChooseThePorts)
{
    addSynthesizer (synthesizerName);
    // Added after the default synthesizer, so choosing the first port instead of the named one
    // would fail.
    auto& other = addSynthesizer ("Other");
    useManualPorts ("Other");
    expectFound (other);

    useManualPorts ("Gone");
    EXPECT_EQ (deviceManager().getInputPortIndex(), -1);
    EXPECT_FALSE (deviceManager().openPorts());
    EXPECT_FALSE (deviceManager().getMidi().IsInputOpen()) << "a failed open closes the input again";
}

TEST_F (DeviceDiscoveryTest, OpenPortsStayOpenUntilClosed)
{
    auto& synthesizer = addSynthesizer (synthesizerName);
    addPortPair ("Other");
    useManualPorts();
    ASSERT_TRUE (deviceManager().openPorts());

    // Changing the choice while a pair is open must not move it: openPorts() succeeds with the
    // pair that is already open.
    useManualPorts ("Other");
    EXPECT_TRUE (deviceManager().openPorts());
    deviceManager().setAutoScan (true);
    ASSERT_TRUE (scan());
    EXPECT_TRUE (deviceManager().openPorts());
    // Asks the MIDI object which ports are open; the manager's own indices, which expectFound()
    // reads, tell the choice instead.
    EXPECT_EQ (deviceManager().getMidi().GetInputIndex(), synthesizer.getInputPortIndex());
    EXPECT_EQ (deviceManager().getMidi().GetOutputIndex(), synthesizer.getOutputPortIndex());

    deviceManager().closePorts();
    EXPECT_FALSE (deviceManager().getMidi().IsInputOpen());
    EXPECT_FALSE (deviceManager().getMidi().IsOutputOpen());
}

TEST_F (DeviceDiscoveryTest, DriverCheckWarnsOnlyAwayFromTheMakersDriver)
{
    auto& manager = x48061_midi::MidiCommunicationManager::getInstance();

    // Nothing is known before a scan: the check passes without a word.
    EXPECT_TRUE (manager.checkVendorDriver());
    EXPECT_EQ (presenter.getNumDriverWarnings(), 0);

    // The synthesizer on the maker's driver (55/5 and 55/6), and without it.
    x48061_midi::VirtualSynthesizer::Settings genericDriver;
    genericDriver.vendorDriverIdentifiers = false;
    addSynthesizer ("tessarine on the maker's driver");
    addSynthesizer ("tessarine on a generic driver", genericDriver);
    // The accepted pair is maker 55 with input product 5 and output product 6. This one has the
    // right maker but 6 and 5; the next has 5 and 6 in the right order but maker 54.
    addPortPair ("products swapped", 55, 6, 5);
    addPortPair ("another maker", 54, 5, 6);

    const struct
    {
        const char* ports;
        bool warns;
    } cases[] = {
        { "tessarine on the maker's driver", false },
        { "tessarine on a generic driver", true },
        { "products swapped", true },
        { "another maker", true },
    };

    // Declining makes the check return false whenever it warns, so the return value and the
    // warning count must agree in each case.
    presenter.setDriverWarningAnswer (false);

    for (const auto& ports : cases)
    {
        useManualPorts (ports.ports);
        // The presenter's count runs on through the loop, so each case compares the difference: 0
        // for the first, then 1 each.
        const auto warningsBefore = presenter.getNumDriverWarnings();

        EXPECT_EQ (manager.checkVendorDriver(), ! ports.warns) << ports.ports;
        EXPECT_EQ (presenter.getNumDriverWarnings() - warningsBefore, ports.warns ? 1 : 0) << ports.ports;
    }

    // The ports of the last case, "another maker", are still chosen, so the check has a reason to
    // warn and passes by the answer alone.
    presenter.setDriverWarningAnswer (true);
    EXPECT_TRUE (manager.checkVendorDriver()) << "OK in the warning goes on";
}
} // namespace
