/*
 * Runs whole receive commands through the ALSA service, with a fake sequencer in place of the
 * kernel's. What a command sends reaches the fake's send observer, which puts the messages
 * together and passes them to the virtual synthesizer; the answers come back through
 * KernelDriverSide as sequencer events. The tests cover a complete transfer, a port that vanishes
 * midway and a sequencer that refuses to send. SetUp() builds this bridge before the ALSA service
 * becomes active, and TearDown() takes it down in a fixed order.
 */
#include "CommunicationFixture.h"
#include "support/FakeAlsaSequencer.h"

#include "midi/engine/MidiCommunicationResult.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/port/AlsaMidiService.h"
#include "midi/port/MidiServiceRegistry.h"

#include <atomic>

namespace
{
using AlsaEvent = midi::AlsaSequencer::Event;
using Result = midi::MidiCommunicationResult;
using test::FakeAlsaSequencer;

constexpr midi::AlsaSequencer::Address synthesizerPort { 20, 0 };

/** Hands what the synthesizer sends to the fake sequencer as the kernel's MIDI
    drivers would: in events of at most 256 bytes. */
class KernelDriverSide : public midi::MidiByteConsumer
{
public:
    explicit KernelDriverSide (FakeAlsaSequencer& sequencerToFeed) : sequencer (sequencerToFeed) {}

    void handleIncomingBytes (std::span<const uint8_t> bytes) override
    {
        // A message of 600 bytes becomes events of 256, 256 and 88 bytes; an empty one pushes
        // nothing.
        for (size_t start = 0; start < bytes.size(); start += midi::AlsaSequencer::maxSysExEventBytes)
        {
            const auto piece = bytes.subspan (start, std::min (midi::AlsaSequencer::maxSysExEventBytes, bytes.size() - start));
            sequencer.pushBytes (synthesizerPort, { piece.begin(), piece.end() });
        }
    }

private:
    FakeAlsaSequencer& sequencer;
};

/** The whole communication stack on the ALSA service, whose fake sequencer
    leads to the virtual synthesizer behind the port "tessarine: tessarine MIDI 1". */
class AlsaCommunicationTest : public test::CommunicationFixture
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();

        auto owned = std::make_unique<FakeAlsaSequencer>();
        // Ownership goes to the ALSA service below; the plain pointer is kept for steering the
        // fake and is valid only while that service lives.
        fake = owned.get();
        fake->setPorts ({ FakeAlsaSequencer::makePort (20, 0, "tessarine", "tessarine MIDI 1") });
        driverSide = std::make_unique<KernelDriverSide> (*fake);
        toSynthesizer = service->openOutput (synth().getOutputPortIndex());
        fromSynthesizer = service->openInput (synth().getInputPortIndex(), *driverSide);
        ASSERT_TRUE (toSynthesizer != nullptr && fromSynthesizer != nullptr && fromSynthesizer->start());

        fake->setSendObserver ([this] (const FakeAlsaSequencer::Sent& sent)
                               {
                                   if (! sent.sysEx || sent.destination != synthesizerPort)
                                       return;

                                   // A SysEx message may arrive in several events, so bytes are
                                   // gathered until an event ends in 0xF7, the end of SysEx. The
                                   // synthesizer gets whole messages only.
                                   pending.insert (pending.end(), sent.bytes.begin(), sent.bytes.end());

                                   if (pending.back() != 0xF7)
                                       return;

                                   // The message that reaches the limit is not passed on: with 20,
                                   // the first 19 get through and the 20th meets the unplugging.
                                   // Counting starts at 1, so the default of -1 never matches.
                                   if (++messagesToSynthesizer == unplugAfterMessages)
                                       fake->pushAnnouncement (AlsaEvent::Type::clientExited, { synthesizerPort.client, -1 });
                                   else
                                       toSynthesizer->send (pending);

                                   pending.clear();
                               });

        midi::MidiServiceRegistry::setActiveService (std::make_shared<midi::AlsaMidiService> (std::move (owned), "tessarine Patchbook"));
        useManualPorts ("tessarine: tessarine MIDI 1");
    }

    void TearDown() override
    {
        // The device manager goes before the bridge to the synthesizer, and
        // the bridge before the reset, which deletes the fake sequencer that
        // the synthesizer's thread feeds through it.
        midi::MidiDeviceManager::deleteInstance();
        fromSynthesizer.reset();
        toSynthesizer.reset();
        CommunicationFixture::TearDown();
    }

    FakeAlsaSequencer* fake = nullptr;
    // Declared before fromSynthesizer, which feeds it, so that it is also destroyed after it.
    std::unique_ptr<KernelDriverSide> driverSide;
    std::unique_ptr<midi::MidiServiceOutput> toSynthesizer;
    std::unique_ptr<midi::MidiServiceInput> fromSynthesizer;
    std::vector<uint8_t> pending; // the sequencer's calling thread only
    // Counted where the sequencer is called and read by the test itself, hence atomic.
    std::atomic<int> messagesToSynthesizer { 0 };
    int unplugAfterMessages = -1;
};

TEST_F (AlsaCommunicationTest, ReceiveAllComesOutRecordByRecord)
{
    // Counted from 0, so this is the 42nd program; the new name has to show up in the received
    // library.
    synth().getMemory()->getProgram (41).setName ("Forty-two");
    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);

    EXPECT_EQ (runUnderPresenter (process), Result::noError);
    EXPECT_TRUE (sameBlocks (target, synthMemory()));
}

TEST_F (AlsaCommunicationTest, AnUnpluggedInterfaceEndsReceiveAllWithItsOwnText)
{
    unplugAfterMessages = 20; // the identity request and 18 programs went through

    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);

    EXPECT_EQ (runUnderPresenter (process), Result::portGone);
    EXPECT_EQ (lastStatus, "The synthesizer's MIDI port is gone.");
    EXPECT_EQ (messagesToSynthesizer.load(), unplugAfterMessages) << "nothing is retried on a port that is gone";
}

TEST_F (AlsaCommunicationTest, ASendThatTheSequencerRefusesEndsTheCommandWithItsOwnText)
{
    // Set before the process runs, so that the refusal meets its first message.
    fake->setSendsFail (true);

    x48061_data::LibraryData target;
    x48061_midi::ReceiveLibraryProcess process (target);

    EXPECT_EQ (runUnderPresenter (process), Result::sendFailed);
    EXPECT_EQ (lastStatus, "Failed to send to the MIDI port.");
}
} // namespace
