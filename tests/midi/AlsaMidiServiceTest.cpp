/*
 * Drives the ALSA port layer from CBWXMidi through midi::AlsaMidiService down to a fake sequencer.
 * The fixture builds that chain for a test and keeps a pointer to the fake, so bytes and
 * announcements can be pushed in at the bottom while sent events and connections are read back
 * from it. Incoming bytes travel up to a RecordingListener, and ports coming or going are told to
 * a PortChangeLog registered with the service. A parameterised suite reuses the fixture to end a
 * waiting exchange. The remaining tests build their own objects, to see what happens when no
 * sequencer is there and which service the registry hands out.
 */
#include "RecordingListener.h"
#include "support/FakeAlsaSequencer.h"

#include "data/text/CBWXResource.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/engine/ProgramDataReceiver.h"
#include "midi/engine/ProgramDataTransmitter.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/port/AlsaMidiService.h"
#include "midi/port/AlsaSequencerClient.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/CBWXMidi.h"

#include <gtest/gtest.h>

#include <future>

using Bytes = std::vector<uint8_t>;
using Address = midi::AlsaSequencer::Address;
using AlsaEvent = midi::AlsaSequencer::Event;
using test::FakeAlsaSequencer;
using Result = midi::MidiCommunicationResult;

namespace
{
// These match the ports the fixture gives the fake. The synthesizer and its twin carry the same
// names there and differ only in the client number, 20 against 24, so a mix-up of the two shows in
// the address.
constexpr Address synthesizer { 20, 0 };
constexpr Address twin { 24, 0 };
constexpr Address through { 14, 0 };
constexpr Address keyboard { 28, 0 };

// The dump has to be longer than two pieces of maxSysExEventBytes, since the tests below cut it
// into two full pieces and a rest.
Bytes makeProgramDump (int number = 7)
{
    x48061_data::ProgramData program;
    program.setName ("Split Dump");
    return x48061_midi::SysExGenerator (0, 0x0144, -1).createProgramDataDump (number, program);
}

/** Counts nothing: only remembers that it heard of a port coming or going. */
class PortChangeLog : public midi::MidiServiceListener
{
public:
    void midiPortAppeared() override { record ("appeared"); }
    void midiPortGone() override { record ("gone"); }

    // Looks through everything heard so far, so a change recorded before the wait begins is found
    // at once. Entries are not removed: waiting twice for the same word is satisfied by its first
    // occurrence.
    bool waitFor (const std::string& change)
    {
        std::unique_lock scoped (lock);
        return changed.wait_for (scoped, std::chrono::seconds (20),
                                 [&] { return std::find (heard.begin(), heard.end(), change) != heard.end(); });
    }

private:
    void record (const std::string& change)
    {
        {
            // The inner scope releases the lock before the notification, so a woken waiter does
            // not run straight into a mutex that is still held.
            const std::scoped_lock scoped (lock);
            heard.push_back (change);
        }

        changed.notify_all();
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> heard;
};

class AlsaMidiServiceTest : public ::testing::Test
{
protected:
    AlsaMidiServiceTest()
    {
        auto owned = std::make_unique<FakeAlsaSequencer>();
        // Taken before the ownership moves into the service below. The pointer does not own the
        // fake and is of use only while the service lives.
        fake = owned.get();
        // Two identical interfaces, the kernel's through port and a keyboard
        // that only sends.
        fake->setPorts ({ FakeAlsaSequencer::makePort (14, 0, "Midi Through", "Midi Through Port-0"),
                          FakeAlsaSequencer::makePort (20, 0, "tessarine", "tessarine MIDI 1"),
                          FakeAlsaSequencer::makePort (24, 0, "tessarine", "tessarine MIDI 1"),
                          FakeAlsaSequencer::makePort (28, 0, "Keyboard", "Keys", true, false) });
        service = std::make_shared<midi::AlsaMidiService> (std::move (owned), "patchbook");
        midi = std::make_unique<CBWXMidi> (service);
        // Create starts the receive thread that calls the listeners; without it incoming bytes
        // would only pile up.
        midi->Create ("MidiDevice");
        midi->AddListener (&listener);
    }

    // Members are destroyed in reverse order, so the listener goes before midi does. It has to be
    // unregistered here, while both still exist.
    ~AlsaMidiServiceTest() override { midi->RemoveListener (&listener); }

    /** Opens both directions of the synthesizer's port by name. */
    void openSynthesizer()
    {
        // The explicit juce::String picks the overload that searches by name instead of the one
        // that takes an index. Two ports have this name, and the first of them, 20:0, is opened.
        ASSERT_TRUE (midi->MidiInOpen (juce::String ("tessarine: tessarine MIDI 1")));
        ASSERT_TRUE (midi->MidiOutOpen (juce::String ("tessarine: tessarine MIDI 1")));
    }

    // Keeps the order of the ports, so comparing the names also checks the order in which they are
    // listed.
    static std::vector<juce::String> namesOf (const std::vector<midi::MidiPortInfo>& ports)
    {
        std::vector<juce::String> names;

        for (const auto& port : ports)
            names.push_back (port.name);

        return names;
    }

    FakeAlsaSequencer* fake = nullptr;
    std::shared_ptr<midi::AlsaMidiService> service;
    std::unique_ptr<CBWXMidi> midi;
    test::RecordingListener listener;
};

TEST_F (AlsaMidiServiceTest, ShowsPortsAsClientColonPortAndTellsRepeatedNamesApart)
{
    EXPECT_EQ (fake->getClientName(), "patchbook");
    EXPECT_FALSE (service->reportsDriverIdentifiers());

    const auto inputs = service->getInputPorts();
    EXPECT_EQ (namesOf (inputs), (std::vector<juce::String> { "Midi Through: Midi Through Port-0", "tessarine: tessarine MIDI 1",
                                                              "tessarine: tessarine MIDI 1 (2)", "Keyboard: Keys" }));
    // The name check above lets the test go on after a failure, so the size is asserted before the
    // list is indexed.
    ASSERT_EQ (inputs.size(), 4u);
    // The identifier is client and port number joined by a colon. It tells the two ports apart
    // even without the number added to the second name.
    EXPECT_EQ (inputs[1].identifier, "20:0");
    EXPECT_EQ (inputs[2].identifier, "24:0");

    EXPECT_EQ (namesOf (service->getOutputPorts()),
               (std::vector<juce::String> { "Midi Through: Midi Through Port-0", "tessarine: tessarine MIDI 1",
                                            "tessarine: tessarine MIDI 1 (2)" }))
        << "a port that only sends is no output";
}

TEST_F (AlsaMidiServiceTest, PortsAreOpenedByClientAndPortNumberAndAnAmbiguousNamePicksTheFirst)
{
    openSynthesizer();
    EXPECT_EQ (fake->getConnectedInputs(), (std::vector<Address> { synthesizer }));
    EXPECT_EQ (midi->GetInputIdentifier(), "20:0");
    EXPECT_EQ (midi->GetOutputIdentifier(), "20:0");

    midi->MidiInClose();
    midi->MidiOutClose();
    EXPECT_TRUE (fake->getConnectedInputs().empty()) << "closing disconnects";

    // The " (2)" exists only in the listing, yet it has to work for opening too, and lead to
    // client 24 instead of 20.
    ASSERT_TRUE (midi->MidiInOpen (juce::String ("tessarine: tessarine MIDI 1 (2)")));
    ASSERT_TRUE (midi->MidiOutOpen (juce::String ("tessarine: tessarine MIDI 1 (2)")));
    EXPECT_EQ (fake->getConnectedInputs(), (std::vector<Address> { twin }));
    // A short message goes out as one event of its three bytes, not marked as SysEx, and addressed
    // to the port opened last.
    ASSERT_TRUE (midi->SendShort (0x90, 60, 100));
    ASSERT_EQ (fake->getSent().size(), 1u);
    EXPECT_EQ (fake->getSent()[0].destination, twin);
    EXPECT_FALSE (fake->getSent()[0].sysEx);
    EXPECT_EQ (fake->getSent()[0].bytes, (Bytes { 0x90, 60, 100 }));
}

TEST_F (AlsaMidiServiceTest, AnOpenOutputKeepsOurOutputPortConnectedToItsPort)
{
    // A MIDI driver's port drops what comes without a connection.
    auto first = service->openOutput (1);
    // Index 1 is the second entry of the output list, the synthesizer at 20:0. Both handles share
    // one connection, which has to last until the second of them is released.
    auto second = service->openOutput (1);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);
    EXPECT_EQ (fake->getConnectedOutputs(), (std::vector<Address> { synthesizer })) << "one connection per port";

    const Bytes identityRequest { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
    ASSERT_TRUE (second->send (identityRequest));
    // One event, although two handles are open on the port.
    ASSERT_EQ (fake->getSent().size(), 1u);
    EXPECT_EQ (fake->getSent()[0].bytes, identityRequest);

    first.reset();
    EXPECT_EQ (fake->getConnectedOutputs(), (std::vector<Address> { synthesizer })) << "still open once";
    second.reset();
    EXPECT_TRUE (fake->getConnectedOutputs().empty()) << "closing disconnects";
}

TEST_F (AlsaMidiServiceTest, SysExGoesOutInPiecesOfAtMost256BytesStraightToThePort)
{
    openSynthesizer();
    const auto dump = makeProgramDump();
    // More than two full pieces means that at least three events are needed, so the loop below
    // sees real splitting.
    ASSERT_GT (dump.size(), 2 * midi::AlsaSequencer::maxSysExEventBytes);

    ASSERT_TRUE (midi->Send (CBWXMidiMessage (dump.data(), dump.size())));

    Bytes joined;

    for (const auto& piece : fake->getSent())
    {
        EXPECT_TRUE (piece.sysEx);
        EXPECT_EQ (piece.destination, synthesizer);
        EXPECT_LE (piece.bytes.size(), midi::AlsaSequencer::maxSysExEventBytes);
        // The pieces are joined in the order they were sent; the comparison below fails if a byte
        // is lost, doubled or out of place.
        joined.insert (joined.end(), piece.bytes.begin(), piece.bytes.end());
    }

    EXPECT_EQ (joined, dump);
}

TEST_F (AlsaMidiServiceTest, SysExSplitInto256ByteEventsWithRealTimeBytesInsideArrivesWhole)
{
    openSynthesizer();
    const auto dump = makeProgramDump();

    // As the kernel's MIDI drivers hand it over: 256-byte events, with a
    // clock between two of them and active sensing inside the last one.
    const auto pieceSize = (long) midi::AlsaSequencer::maxSysExEventBytes;
    fake->pushBytes (synthesizer, { dump.begin(), dump.begin() + pieceSize });
    fake->pushBytes (synthesizer, { 0xF8 });
    fake->pushBytes (twin, { 0xF0, 0x01, 0xF7 }); // not connected: never heard
    fake->pushBytes (synthesizer, { dump.begin() + pieceSize, dump.begin() + 2 * pieceSize });
    // Holds back the dump's closing 0xF7, so that active sensing can be put in front of it while
    // the message is still open.
    Bytes last { dump.begin() + 2 * pieceSize, dump.end() - 1 };
    last.push_back (0xFE);
    last.push_back (0xF7);
    fake->pushBytes (synthesizer, last);

    ASSERT_TRUE (listener.waitForMessages (3));
    // The clock and active sensing are passed on at once, while the dump is complete only at its
    // 0xF7 and therefore comes last. Neither real-time byte may remain in it.
    EXPECT_EQ (listener.getMessages(), (std::vector<Bytes> { { 0xF8 }, { 0xFE }, dump }));
}

TEST_F (AlsaMidiServiceTest, AFailedSendIsReportedAndEndsTheExchangeWithItsOwnText)
{
    openSynthesizer();
    fake->setSendsFail (true);
    const auto dump = makeProgramDump();

    EXPECT_FALSE (midi->Send (CBWXMidiMessage (dump.data(), dump.size())));

    x48061_midi::ProgramDataReceiver receiver (*midi, 0);
    // The receiver has to send its request first. As that fails, the exchange ends with sendFailed
    // and does not wait for an answer.
    const auto result = receiver.receive (3);
    EXPECT_EQ (result, Result::sendFailed);
    EXPECT_EQ (Result::getMessage (result), "Failed to send to the MIDI port.");
}

// One way in which the sequencer can tell that the synthesizer's port has left.
struct PortGoneCase
{
    const char* name;
    AlsaEvent::Type announcement;
    Address announced;
};

// Google Test finds this by argument type and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo (const PortGoneCase& portGoneCase, std::ostream* stream)
{
    *stream << portGoneCase.name;
}

class AlsaPortGoneTest : public AlsaMidiServiceTest, public ::testing::WithParamInterface<PortGoneCase>
{
};

TEST_P (AlsaPortGoneTest, AnExchangeWaitingOnAPortThatGoesAwayEndsWithItsOwnText)
{
    openSynthesizer();
    PortChangeLog changes;
    service->addListener (&changes);

    // The exchange blocks until it has a result, so it runs on a second thread while this one
    // plays the sequencer.
    auto receiving = std::async (std::launch::async, [this] { return x48061_midi::ProgramDataReceiver (*midi, 0).receive (3); });
    ASSERT_TRUE (fake->waitForSent (1)) << "the request went out and the exchange waits";

    // A port of another interface going away changes nothing for ours.
    fake->pushAnnouncement (AlsaEvent::Type::portExited, twin);
    // Once "gone" has been heard, the twin's announcement has come through the service, so the
    // check below does not merely pass because it was too early.
    ASSERT_TRUE (changes.waitFor ("gone"));
    EXPECT_FALSE (midi->IsPortGone());

    fake->pushAnnouncement (GetParam().announcement, GetParam().announced);
    const auto result = receiving.get();
    EXPECT_EQ (result, Result::portGone);
    EXPECT_EQ (Result::getMessage (result), "The synthesizer's MIDI port is gone.");
    EXPECT_TRUE (midi->IsPortGone());

    // Later exchanges end at once, without sending anything.
    const auto sentBefore = fake->getSent().size();
    // Created after the port has gone: the state is kept by midi, not by the exchange that was
    // interrupted.
    x48061_midi::ProgramDataTransmitter transmitter (*midi, 0);
    EXPECT_EQ (transmitter.transmit (3, x48061_data::ProgramData()), Result::portGone);
    EXPECT_EQ (fake->getSent().size(), sentBefore);

    // The log is a local object, so the service must let go of it before the test returns.
    service->removeListener (&changes);
}

// A client that exits is announced with port -1, and this must still match the open port 20:0. The
// case names become part of the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (Announcements, AlsaPortGoneTest,
                          ::testing::Values (PortGoneCase { "PortExit", AlsaEvent::Type::portExited, synthesizer },
                                             PortGoneCase { "ClientExit", AlsaEvent::Type::clientExited, { 20, -1 } }),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST_F (AlsaMidiServiceTest, APortThatAppearsIsAnnounced)
{
    PortChangeLog changes;
    service->addListener (&changes);
    fake->pushAnnouncement (AlsaEvent::Type::portStarted, { 32, 0 });
    EXPECT_TRUE (changes.waitFor ("appeared"));
    service->removeListener (&changes);
}

TEST (AlsaMidiServiceWithoutSequencerTest, ListsNoPortsAndOpensNothing)
{
    auto owned = std::make_unique<FakeAlsaSequencer> (false);
    auto* fake = owned.get();
    // A port is set all the same, so the empty lists below are not due to there being nothing to
    // list.
    fake->setPorts ({ FakeAlsaSequencer::makePort (20, 0, "tessarine", "tessarine MIDI 1") });
    auto service = std::make_shared<midi::AlsaMidiService> (std::move (owned), "tessarine Patchbook");

    EXPECT_TRUE (service->getInputPorts().empty());
    EXPECT_TRUE (service->getOutputPorts().empty());

    CBWXMidi midi (service);
    EXPECT_FALSE (midi.MidiInOpen (0));
    EXPECT_FALSE (midi.MidiOutOpen (0));
    EXPECT_TRUE (fake->getConnectedInputs().empty());
    EXPECT_TRUE (fake->getConnectedOutputs().empty());
    EXPECT_FALSE (fake->wasRead()) << "no reading thread without a sequencer";
}

TEST (AlsaSequencerClientTest, WithoutASequencerDeviceItCreatesNothingAndNeverBlocks)
{
    // The expectations below hold only where open fails, so a machine with the device skips them.
    if (juce::File ("/dev/snd/seq").exists())
        GTEST_SKIP() << "this machine has an ALSA sequencer";

    midi::AlsaSequencerClient client;
    EXPECT_FALSE (client.open ("patchbook"));
    EXPECT_TRUE (client.listPorts().empty());
    EXPECT_FALSE (client.connectInput (synthesizer));
    EXPECT_FALSE (client.connectOutput (synthesizer));
    const Bytes dump { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
    EXPECT_FALSE (client.sendSysExPiece (synthesizer, dump));

    std::vector<AlsaEvent> events;
    EXPECT_FALSE (client.readEvents (events));
}

TEST (AlsaSequencerClientTest, TheRealServiceIsTheSequencerUnderTheProgramsName)
{
    EXPECT_EQ (juce::String (midi::MidiServiceRegistry::applicationClientName), "tessarine Patchbook");
    EXPECT_EQ (juce::String (midi::MidiServiceRegistry::commandLineClientName), "patchbook");
    EXPECT_EQ (midi::MidiServiceRegistry::getClientName(), "tessarine Patchbook");

    // Clears the active service, so that the next call has to come up with the default one.
    midi::MidiServiceRegistry::setActiveService (nullptr);
    const auto service = midi::MidiServiceRegistry::getActiveService();
    EXPECT_NE (std::dynamic_pointer_cast<midi::AlsaMidiService> (service), nullptr);
}
} // namespace
