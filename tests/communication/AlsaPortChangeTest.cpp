/*
 * Checks how the device manager follows ports that come and go, on the ALSA service with a fake
 * sequencer. plugIn() and unplug() change the fake's port list and announce it; the tests then run
 * the message loop until the manager's state shows the change. A send observer plays the
 * synthesizer and answers the search request. One test starts without the synthesizer and plugs it
 * in, the other unplugs it and brings it back.
 */
#include "support/FakeAlsaSequencer.h"
#include "support/MessageLoop.h"
#include "support/SharedStateReset.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "midi/port/AlsaMidiService.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"

#include <gtest/gtest.h>

namespace
{
using AlsaEvent = midi::AlsaSequencer::Event;
using test::FakeAlsaSequencer;

constexpr midi::AlsaSequencer::Address synthesizerPort { 20, 0 };
// An upper limit for each wait, which ends earlier once its condition holds.
constexpr int patienceMs = 20000;

/** Remembers that the port lists changed. */
class PortListWatcher : public midi::MidiDeviceManagerListener
{
public:
    void midiPortsChanged() override { changed = true; }
    bool changed = false;
};

/** The device manager on the ALSA service, with a fake sequencer whose
    synthesizer answers the device search while its port is plugged in. */
class AlsaPortChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FakeAlsaSequencer>();
        fake = owned.get();
        fake->setPorts ({ through });
        fake->setSendObserver ([this] (const FakeAlsaSequencer::Sent& sent)
                               {
                                   const auto& bytes = sent.bytes;

                                   // The length is checked before the bytes are looked at. The
                                   // reply carries the request's fifth byte as its sixth: F0 42 50
                                   // 00 05 F7 is answered with 05 in that place.
                                   if (sent.sysEx && sent.destination == synthesizerPort && bytes.size() == 6 && bytes[2] == 0x50
                                       && bytes[3] == 0x00)
                                       fake->pushBytes (synthesizerPort, { 0xF0, 0x42, 0x50, 0x01, 0x00, bytes[4], 0x44, 0x01, 0x00,
                                                                           0x00, 0x01, 0x00, 0x00, 0x00, 0xF7 });
                               });
        // Made active before the first manager() call here, so that the manager works on the
        // fake's ports.
        midi::MidiServiceRegistry::setActiveService (std::make_shared<midi::AlsaMidiService> (std::move (owned), "tessarine Patchbook"));
        manager().setProductId (x48061_midi::VirtualSynthesizer::productId);
        manager().addListener (&watcher);
    }

    void TearDown() override
    {
        // The manager is shared and must not keep a listener that ends with the fixture.
        manager().removeListener (&watcher);
        // Before the fake sequencer's ports.
        test::SharedStateReset::resetAll();
    }

    static midi::MidiDeviceManager& manager() { return midi::MidiDeviceManager::getInstance(); }

    void plugIn()
    {
        // The list changes before the announcement, so that whoever reads it in response finds the
        // new state.
        fake->setPorts ({ through, synthesizer });
        fake->pushAnnouncement (AlsaEvent::Type::portStarted, synthesizerPort);
    }

    void unplug()
    {
        fake->setPorts ({ through });
        // The announcement names the client alone, with -1 in place of a port.
        fake->pushAnnouncement (AlsaEvent::Type::clientExited, { synthesizerPort.client, -1 });
    }

    const midi::AlsaSequencer::Port through = FakeAlsaSequencer::makePort (14, 0, "Midi Through", "Midi Through Port-0");
    const midi::AlsaSequencer::Port synthesizer = FakeAlsaSequencer::makePort (20, 0, "tessarine", "tessarine MIDI 1");
    FakeAlsaSequencer* fake = nullptr;
    PortListWatcher watcher;
};

TEST_F (AlsaPortChangeTest, APortThatAppearsStartsTheSearchAgainWhileNoSynthesizerWasFound)
{
    manager().startScan();
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return manager().isScanCompleted(); }, patienceMs));
    ASSERT_FALSE (manager().isDeviceFound());

    plugIn();

    // The first scan had already completed, so it is the found device that tells that a second
    // search took place.
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return manager().isScanCompleted() && manager().isDeviceFound(); }, patienceMs));
    // Index 0 is Midi Through, which comes first in the fake's list.
    EXPECT_EQ (manager().getInputPortIndex(), 1);
    EXPECT_EQ (manager().getOutputPortIndex(), 1);
    EXPECT_TRUE (watcher.changed) << "the preferences dialog's lists follow";
    EXPECT_TRUE (manager().openPorts());
    EXPECT_EQ (manager().getMidi().GetInputIdentifier(), "20:0");
}

TEST_F (AlsaPortChangeTest, PortsThatWentAwayAreOpenedAfreshWhenTheInterfaceIsBack)
{
    plugIn();
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return manager().isScanCompleted() && manager().isDeviceFound(); }, patienceMs));
    ASSERT_TRUE (manager().openPorts());

    unplug();
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return manager().getMidi().IsPortGone(); }, patienceMs));
    EXPECT_FALSE (manager().openPorts()) << "the gone ports are closed, and nothing answers in their place";

    // The same interface comes back under the same numbers.
    watcher.changed = false;
    plugIn();
    // Waits for a fresh notice: the flag was cleared just before plugIn(), as the earlier changes
    // may have set it.
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return watcher.changed; }, patienceMs));
    EXPECT_TRUE (manager().openPorts());
    // The identifier is 20:0 before and after, so it cannot tell new ports from the gone ones;
    // this flag does.
    EXPECT_FALSE (manager().getMidi().IsPortGone());
    EXPECT_EQ (manager().getMidi().GetOutputIdentifier(), "20:0");
}
} // namespace
