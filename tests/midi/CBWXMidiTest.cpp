/*
 * Tests CBWXMidi on top of a virtual service that keeps its ports in memory. Bytes delivered to an
 * input port are queued as buffers, taken up by the receive thread, cut into messages and passed
 * to the listeners, whose record the tests compare; what is sent ends in a list filled by the
 * output port. As delivery runs on another thread, the tests wait for the listener before they
 * compare. The message queue, the message class and the JUCE service have tests of their own. The
 * last test starts a port layer in a child process with too little address space for a thread.
 */
#include "RecordingListener.h"

#include "midi/sysex/SysExGenerator.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/JuceMidiService.h"
#include "midi/port/MidiMessageQueue.h"
#include "midi/port/MidiPortTrace.h"
#include "midi/port/VirtualMidiService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

using Bytes = std::vector<uint8_t>;
using Event = test::RecordingListener::Event;

namespace
{
// The dump is 522 bytes long, and the test that splits it over two buffers counts on that.
Bytes makeProgramDump()
{
    x48061_data::ProgramData program;
    program.setName ("Split Dump");
    return x48061_midi::SysExGenerator (3, 0x0144, -1).createProgramDataDump (7, program);
}

/** Collects the trace lines of the port layer while it lives. */
class TraceCapture
{
public:
    TraceCapture()
    {
        // The handler is shared by the whole port layer and holds a pointer to this object, so the
        // destructor has to take it away again. It may be called from other threads, hence the
        // lock.
        midi::MidiPortTrace::setHandler ([this] (const juce::String& line)
                                         {
                                             const std::scoped_lock scoped (lock);
                                             lines.add (line);
                                         });
    }

    ~TraceCapture() { midi::MidiPortTrace::setHandler ({}); }

    // Returns a copy made under the lock, so the caller can compare it while further lines are
    // being added.
    juce::StringArray getLines()
    {
        const std::scoped_lock scoped (lock);
        return lines;
    }

private:
    std::mutex lock;
    juce::StringArray lines;
};

class CBWXMidiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two input names differ only in case, so a lookup that ignored case would open the
        // wrong port.
        input = service->addInputPort ({ "Port A", 55, 5 });
        service->addInputPort ({ "port a" });
        output = service->addOutputPort ({ "Port A", 55, 6 }, [this] (std::span<const uint8_t> bytes)
                                         {
                                             const std::scoped_lock scoped (sentLock);
                                             sent.emplace_back (bytes.begin(), bytes.end());
                                         });
        // Has the same numbers as the first input, 55 and 5, but on an output, where they must not
        // be taken for the vendor driver.
        service->addOutputPort ({ "Other", 55, 5 });
        midi.Create ("MidiDevice");
        midi.AddListener (&listener);
    }

    // The listener is declared after midi and so destroyed before it; it must be unregistered
    // first.
    void TearDown() override { midi.RemoveListener (&listener); }

    std::vector<Bytes> getSent()
    {
        const std::scoped_lock scoped (sentLock);
        return sent;
    }

    /** Delivers the bytes, then a marker that ends whatever is open, and waits
        until the marker has come through the receive thread. */
    void deliverAndSettle (const Bytes& bytes, size_t chunkSize)
    {
        ASSERT_TRUE (service->deliver (input, bytes, chunkSize));
        // A real-time byte is passed on as a message of its own as soon as it is read, so its
        // arrival shows that the bytes before it have been worked through.
        const Bytes marker = { 0xFF };
        ASSERT_TRUE (service->deliver (input, marker));
        // Looks only at the last event. A test that calls this again must clear the listener in
        // between, or the old marker ends the wait at once.
        ASSERT_TRUE (listener.waitForEvents ([] (const auto& events)
                                             { return ! events.empty() && events.back().bytes == Bytes { 0xFF }; }));
    }

    // Has to stay above midi, which is built from it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    int input = -1;
    int output = -1;
    CBWXMidi midi { service };
    test::RecordingListener listener;
    std::mutex sentLock;
    std::vector<Bytes> sent;
};
} // namespace

TEST_F (CBWXMidiTest, ParsesTheSameStreamInChunksOfEverySize)
{
    ASSERT_TRUE (midi.MidiInOpen (input));

    struct Piece
    {
        Bytes bytes;
        Bytes expected; // what arrives when the piece is not cut by a chunk end
        // A SysEx message is put together across chunks, but a short message that a chunk end cuts
        // in two is lost.
        bool isShort;
    };

    const auto dump = makeProgramDump();
    const Bytes ackWithClock = { 0xF0, 0x42, 0x30, 0x00, 0xF8, 0x01, 0x44, 0xF8, 0x23, 0xF7 };
    const Bytes ack = { 0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x23, 0xF7 };
    const Bytes identity = { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x44, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xF7 };

    const std::vector<Piece> pieces = {
        { { 0x90, 0x3C, 0x64 }, { 0x90, 0x3C, 0x64 }, true },
        { dump, dump, false },
        { { 0x12, 0x34 }, {}, false }, // stray data bytes are skipped
        { ackWithClock, ack, false },
        { { 0xF0, 0x42, 0x30, 0x00 }, {}, false }, // cut off by the note-on that follows
        { { 0x90, 0x3C, 0x00 }, { 0x90, 0x3C, 0x00 }, true },
        { { 0xC0, 0x05 }, { 0xC0, 0x05 }, true },
        { identity, identity, false },
        { { 0xF1, 0x20 }, { 0xF1, 0x20 }, true },
    };

    Bytes stream;
    // Where each piece begins in the stream, needed to work out which pieces a chunk end cuts.
    std::vector<size_t> offsets;

    for (const auto& piece : pieces)
    {
        offsets.push_back (stream.size());
        stream.insert (stream.end(), piece.bytes.begin(), piece.bytes.end());
    }

    // The stream is 563 bytes long, so the sizes run from single bytes, where every short message
    // is cut, to chunks that hold all of it at once.
    for (size_t chunkSize = 1; chunkSize <= 2048; ++chunkSize)
    {
        std::vector<Bytes> expected;

        for (size_t i = 0; i < pieces.size(); ++i)
        {
            const auto& piece = pieces[i];
            const auto first = offsets[i];
            // Index of the piece's last byte, not one past it, so that the division below gives
            // the chunk in which that byte lies.
            const auto last = first + piece.bytes.size() - 1;

            // Picks ackWithClock by its place in the list; a piece added in front of it would need
            // a new index here. Its two clocks are expected for every chunk size.
            if (&piece == &pieces[3])
                expected.push_back ({ 0xF8 }), expected.push_back ({ 0xF8 });

            // A short message arrives only if its first and last byte are in the same chunk. The
            // first note-on has bytes 0 to 2: with chunk size 2 they lie in chunks 0 and 1, so
            // nothing is expected, while with size 3 both lie in chunk 0. The second has bytes 541
            // to 543 and is cut by size 542, for example.
            if (piece.expected.empty() || (piece.isShort && first / chunkSize != last / chunkSize))
                continue;

            expected.push_back (piece.expected);
        }

        expected.push_back ({ 0xFF });
        listener.clear();
        deliverAndSettle (stream, chunkSize);

        // The two clocks inside the acknowledgement come out before it.
        const auto received = listener.getMessages();
        // Asserted, so that the first size that fails ends the test instead of being followed by
        // hundreds more.
        ASSERT_EQ (received, expected) << "chunk size " << chunkSize;
    }
}

TEST_F (CBWXMidiTest, EveryRealTimeByteInsideADumpComesOutOnItsOwnAndKeepsTheDump)
{
    // Clock, the undefined F9 and FD, start, continue, stop, active sensing and
    // reset may all sit inside a SysEx message: none of them ends it.
    ASSERT_TRUE (midi.MidiInOpen (input));
    const Bytes ack = { 0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x23, 0xF7 };

    for (int realTime = 0xF8; realTime <= 0xFF; ++realTime)
    {
        const auto byte = (uint8_t) realTime;
        // The byte sits once in the middle and once directly before the closing 0xF7, the last
        // place where it can still interrupt the message.
        const Bytes ackWithRealTime = { 0xF0, 0x42, 0x30, byte, 0x00, 0x01, 0x44, 0x23, byte, 0xF7 };
        listener.clear();
        ASSERT_TRUE (service->deliver (input, ackWithRealTime));
        ASSERT_TRUE (listener.waitForMessages (3)) << "real-time byte " << realTime;

        EXPECT_EQ (listener.getMessages(), (std::vector<Bytes> { { byte }, { byte }, ack })) << "real-time byte " << realTime;
    }
}

TEST_F (CBWXMidiTest, DumpSplitOverTwoBuffersArrivesOnceAfterProgressCalls)
{
    ASSERT_TRUE (midi.MidiInOpen (input));
    const auto dump = makeProgramDump();
    ASSERT_EQ (dump.size(), 522u);

    // Each buffer leads to one progress call with the number of bytes it brought, 300 and then 522
    // - 300 = 222. Only the second buffer holds the 0xF7, so the message follows after both calls.
    service->deliver (input, std::span (dump).first (300));
    service->deliver (input, std::span (dump).subspan (300));
    ASSERT_TRUE (listener.waitForMessages (1));

    const auto events = listener.getEvents();
    ASSERT_EQ (events.size(), 3u);
    EXPECT_EQ (events[0].type, Event::Type::sysExData);
    EXPECT_EQ (events[0].count, 300u);
    EXPECT_EQ (events[1].type, Event::Type::sysExData);
    EXPECT_EQ (events[1].count, 222u);
    EXPECT_EQ (events[2].type, Event::Type::sysExMessage);
    EXPECT_EQ (events[2].bytes, dump);
}

TEST_F (CBWXMidiTest, ListenersAreCalledInRegistrationOrderWithDataBeforeMessage)
{
    // Takes the fixture's listener out so that only the three below are registered. TearDown
    // removes it a second time, which must do nothing.
    midi.RemoveListener (&listener);
    // Both listeners write to this one log, which is what makes the order between them visible. It
    // is declared before them, so it outlives them.
    std::vector<Event> log;
    std::mutex logLock;
    test::RecordingListener first ("first", &log, &logLock);
    test::RecordingListener second ("second", &log, &logLock);
    test::RecordingListener removed ("removed", &log, &logLock);
    midi.AddListener (&first);
    midi.AddListener (&removed);
    midi.AddListener (&second);
    // Removed from the middle: it must hear nothing, and the order of the other two must stay.
    midi.RemoveListener (&removed);
    ASSERT_TRUE (midi.MidiInOpen (input));

    // A note-off and a three-byte SysEx message in one buffer. Each listener gets one short
    // message, one progress call and one SysEx message, which makes six events for the two.
    const Bytes message = { 0x80, 0x3C, 0x00, 0xF0, 0x42, 0xF7 };
    service->deliver (input, message);
    ASSERT_TRUE (second.waitForEvents ([] (const auto& events)
                                       { return events.size() == 6; }));

    // As the log is shared, the first listener returns the events of both.
    const auto events = first.getEvents();
    const std::vector<std::pair<std::string, Event::Type>> expected = {
        { "first", Event::Type::shortMessage }, { "second", Event::Type::shortMessage },
        { "first", Event::Type::sysExData },    { "first", Event::Type::sysExMessage },
        { "second", Event::Type::sysExData },   { "second", Event::Type::sysExMessage },
    };

    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (events[i].listener, expected[i].first) << i;
        EXPECT_EQ (events[i].type, expected[i].second) << i;
    }

    EXPECT_EQ (events[2].count, 6u); // bytes of the buffer consumed up to the 0xF7
    // Both are local objects and must be unregistered before they go out of scope.
    midi.RemoveListener (&first);
    midi.RemoveListener (&second);
}

TEST_F (CBWXMidiTest, OpeningFollowsTheRulesAndTracesFailures)
{
    TraceCapture trace;

    EXPECT_EQ (midi.GetNumInputs(), 2);
    EXPECT_EQ (midi.GetNumOutputs(), 2);
    EXPECT_EQ (midi.GetInputName (1), "port a");
    // An index past the end gives an empty name and leaves no trace line.
    EXPECT_EQ (midi.GetOutputName (5), "");
    EXPECT_TRUE (midi.CanIdentifyVendorDriver());
    EXPECT_TRUE (midi.IsVendorDriverInput (0));
    EXPECT_FALSE (midi.IsVendorDriverInput (1));
    EXPECT_TRUE (midi.IsVendorDriverOutput (0));
    EXPECT_FALSE (midi.IsVendorDriverOutput (1)); // product 5 is an input's

    EXPECT_FALSE (midi.MidiInOpen (-1));
    EXPECT_FALSE (midi.MidiInOpen (2));
    // Names are matched exactly. Only the lower-case spelling, tried next, finds the second input.
    EXPECT_FALSE (midi.MidiInOpen (juce::String ("PORT A")));
    EXPECT_TRUE (midi.MidiInOpen (juce::String ("port a")));
    EXPECT_EQ (midi.GetInputIndex(), 1);
    // A refused second opening must leave the open port as it was, so the index stays 1.
    EXPECT_FALSE (midi.MidiInOpen (0));
    EXPECT_TRUE (midi.IsInputOpen());
    EXPECT_EQ (midi.GetInputIndex(), 1);
    midi.MidiInClose();
    EXPECT_FALSE (midi.IsInputOpen());
    EXPECT_EQ (midi.GetInputIndex(), -1);
    // Closing when nothing is open does nothing and is not traced.
    midi.MidiInClose();

    service->setInputOpenFails (0, true);
    EXPECT_FALSE (midi.MidiInOpen (0));
    service->setInputOpenFails (0, false);
    // Here the port opens but does not start. The handle already obtained has to be given back, so
    // that none stays open and the index is -1 again.
    service->setInputStartFails (0, true);
    EXPECT_FALSE (midi.MidiInOpen (0));
    EXPECT_EQ (service->getNumOpenInputHandles (0), 0);
    EXPECT_EQ (midi.GetInputIndex(), -1);

    EXPECT_FALSE (midi.MidiOutOpen (2));
    EXPECT_TRUE (midi.MidiOutOpen (juce::String ("Other")));
    EXPECT_FALSE (midi.MidiOutOpen (0));
    EXPECT_EQ (midi.GetOutputIndex(), 1);
    midi.MidiOutClose();
    service->setOutputOpenFails (0, true);
    EXPECT_FALSE (midi.MidiOutOpen (0));
    EXPECT_EQ (midi.GetOutputIndex(), -1);

    // One line for each of the nine refused openings, in the order of the calls. The texts are
    // compared to the letter, so a change to a trace message has to be made here too.
    EXPECT_EQ (trace.getLines(), juce::StringArray ({
                                     "CBWXMidi::MidiInOpen() - Not found MIDI IN device.",
                                     "CBWXMidi::MidiInOpen() - Not found MIDI IN device.",
                                     "CBWXMidi::MidiInOpen() - Not found MIDI IN device.",
                                     "CBWXMidi::MidiInOpen() - MIDI IN already opened.",
                                     "CBWXMidi::MidiInOpen() - Faild to midiInOpen()",
                                     "CBWXMidi::MidiInOpen() - Faild to midiInStart()",
                                     "CBWXMidi::MidiOutOpen() - Not found MIDI OUT device.",
                                     "CBWXMidi::MidiOutOpen() - MIDI OUT already opened.",
                                     "CBWXMidi::MidiOutOpen() - Faild to midiOutOpen()",
                                 }));
}

TEST_F (CBWXMidiTest, SendingNeedsAnOpenOutputAndReportsCompletion)
{
    const Bytes sysEx = { 0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x10, 0xF7 };

    EXPECT_FALSE (midi.Send (CBWXMidiMessage (sysEx)));
    EXPECT_FALSE (midi.SendShort (0x90, 0x3C, 0x64));
    EXPECT_TRUE (getSent().empty());

    ASSERT_TRUE (midi.MidiOutOpen (output));
    EXPECT_TRUE (midi.Send (CBWXMidiMessage (sysEx)));
    EXPECT_TRUE (midi.SendShort (0x90, 0x3C, 0x64));
    // A program change has only one data byte, so the third byte is left out and 0xC0, 0x05 goes
    // out.
    EXPECT_TRUE (midi.Send (CBWXMidiMessage (Bytes { 0xC0, 0x05, 0x77 })));
    // A message built without bytes is a clock, which accounts for the 0xF8 in the list below.
    EXPECT_TRUE (midi.Send (CBWXMidiMessage()));
    EXPECT_TRUE (midi.Send (CBWXMidiMessage (Bytes { 0xFF, 0x2F, 0x00 }))); // meta: nothing goes out

    // Five sends succeed but four entries are expected, since the meta message counts as sent
    // without reaching the port.
    EXPECT_EQ (getSent(), (std::vector<Bytes> { sysEx, { 0x90, 0x3C, 0x64 }, { 0xC0, 0x05 }, { 0xF8 } }));
    ASSERT_TRUE (listener.waitForEvents ([] (const auto& events) { return ! events.empty(); }));
    EXPECT_EQ (listener.getEvents().front().type, Event::Type::sendComplete);
    // The completion is reported with the length of the SysEx message, 8 bytes.
    EXPECT_EQ (listener.getEvents().front().count, 8u);
}

TEST_F (CBWXMidiTest, ClosingStopsDeliveryAndReopeningStartsReassemblyAfresh)
{
    ASSERT_TRUE (midi.MidiInOpen (input));
    const auto dump = makeProgramDump();

    // Leaves a message open: it has its 0xF0 but no end when the port is closed.
    service->deliver (input, std::span (dump).first (100));
    midi.MidiInClose();
    EXPECT_FALSE (service->deliver (input, std::span (dump).subspan (100, 100)));

    ASSERT_TRUE (midi.MidiInOpen (input));
    // The rest of the dump has an end but no beginning. If the first 100 bytes had survived the
    // closing, this 0xF7 would complete a false message; only the marker may arrive.
    deliverAndSettle (Bytes (dump.begin() + 200, dump.end()), 0);
    EXPECT_EQ (listener.getMessages(), (std::vector<Bytes> { { 0xFF } }));

    listener.clear();
    // A whole dump in 64-byte chunks shows that the stray bytes before it left nothing behind.
    deliverAndSettle (dump, 64);
    EXPECT_EQ (listener.getMessages(), (std::vector<Bytes> { dump, { 0xFF } }));
}

TEST_F (CBWXMidiTest, BoundsWhatOutsideInputCanMakeItHold)
{
    TraceCapture trace;
    CBWXMidi idle (service); // no receive thread yet: buffers pile up
    test::RecordingListener idleListener;
    idle.AddListener (&idleListener);
    ASSERT_TRUE (idle.MidiInOpen (input));

    // One message that fills the receive buffers exactly. It must fit without a trace line, and
    // the single byte delivered after it must be the first to find no room.
    Bytes filling (CBWXMidi::receiveCapacity, 0x11);
    filling.front() = 0xF0;
    filling.back() = 0xF7;
    service->deliver (input, filling, CBWXMidi::bufferSize);
    EXPECT_TRUE (trace.getLines().isEmpty());
    service->deliver (input, Bytes { 0xF8 });
    EXPECT_EQ (trace.getLines(), juce::StringArray ("CBWXMidi::MidiInProc() - No receive buffer left."));

    // Only now are the waiting buffers worked off. The filling arrives whole, while the 0xF8 that
    // found no room stays lost.
    idle.Create ("MidiDevice");
    ASSERT_TRUE (idleListener.waitForMessages (1));
    idle.MidiInClose();
    idle.Destroy();
    EXPECT_EQ (idleListener.getMessages(), (std::vector<Bytes> { filling }));
    // The listener is declared after idle and so destroyed first; it has to be unregistered before
    // that.
    idle.RemoveListener (&idleListener);

    // A message longer than any the reassembly keeps is dropped whole.
    ASSERT_TRUE (midi.MidiInOpen (input));
    // Ten bytes above what the reassembly keeps, and without a closing 0xF7, so the message is
    // still open after the loop.
    Bytes endless (CSysExBuffer::maximumSize + 10, 0x11);
    endless.front() = 0xF0;
    // Half the capacity at a time, with a wait after each part, keeps the receive buffers from
    // running out. That way the test meets the limit of the reassembly and not the one checked
    // above.
    const size_t part = CBWXMidi::receiveCapacity / 2;

    for (size_t start = 0; start < endless.size(); start += part)
    {
        const auto piece = std::span (endless).subspan (start, std::min (part, endless.size() - start));
        // The number of chunks delivered so far, rounded up: with a buffer size of 100, 250 bytes
        // would make (250 + 99) / 100 = 3. Each chunk is expected to bring at least one event.
        const auto chunksSoFar = (start + piece.size() + CBWXMidi::bufferSize - 1) / CBWXMidi::bufferSize;
        service->deliver (input, piece, CBWXMidi::bufferSize);
        ASSERT_TRUE (listener.waitForEvents ([chunksSoFar] (const auto& events) { return events.size() >= chunksSoFar; }));
    }

    listener.clear();
    // The first 0xF7 ends the oversized message, of which nothing may come out. The short one
    // behind it must arrive, so the reassembly has recovered.
    deliverAndSettle ({ 0xF7, 0xF0, 0x01, 0xF7 }, 0);
    EXPECT_EQ (listener.getMessages(), (std::vector<Bytes> { { 0xF0, 0x01, 0xF7 }, { 0xFF } }));
}

TEST (MidiMessageQueueTest, KeepsOrderAndWakesAWaitingThread)
{
    midi::MidiMessageQueue queue;
    EXPECT_FALSE (queue.pop().has_value());
    // On an empty queue the wait runs out after 20 ms and gives no value, just as pop does without
    // waiting.
    EXPECT_FALSE (queue.waitAndPop (20).has_value());

    queue.push (CBWXMidiMessage (Bytes { 0x90, 1, 2 }));
    queue.push (CBWXMidiMessage (Bytes { 0x80, 1, 2 }));
    EXPECT_EQ (queue.size(), 2u);
    EXPECT_EQ (queue.pop()->GetStatus(), 0x90);
    // A timeout of 0 still returns a message that is already in the queue.
    EXPECT_EQ (queue.waitAndPop (0)->GetStatus(), 0x80);
    EXPECT_TRUE (queue.empty());

    auto waiting = std::async (std::launch::async, [&queue] { return queue.waitAndPop (5000); });
    // Gives the other thread time to begin its wait, so that the push has to wake it. If the push
    // came first, the message would simply be found in the queue.
    std::this_thread::sleep_for (std::chrono::milliseconds (20));
    queue.push (CBWXMidiMessage (Bytes { 0xF0, 0xF7 }));
    const auto received = waiting.get();
    ASSERT_TRUE (received.has_value());
    EXPECT_TRUE (received->IsSysEx());
}

TEST (CBWXMidiMessageTest, AccessorsTolerateShortAndMetaMessages)
{
    const CBWXMidiMessage clock;
    EXPECT_EQ (clock.GetLength(), 1u);
    EXPECT_EQ (clock.GetStatus(), 0xF8);
    // A byte the message does not have reads as 0, so callers need not check the length first.
    EXPECT_EQ (clock.GetData1(), 0);

    const CBWXMidiMessage programChange (Bytes { 0xC3, 0x11 });
    EXPECT_EQ (programChange.GetData1(), 0x11);
    EXPECT_EQ (programChange.GetData2(), 0);
    EXPECT_FALSE (programChange.IsSysEx());

    // The third byte is there, yet GetData2 gives 0, as does GetStatus: a meta message is not to
    // be read as a channel message.
    const CBWXMidiMessage meta (Bytes { 0xFF, 0x51, 0x03 });
    EXPECT_TRUE (meta.IsMeta());
    EXPECT_EQ (meta.GetStatus(), 0);
    EXPECT_EQ (meta.GetData2(), 0);

    // Built from an empty list, this message has no bytes at all, unlike the default one, which is
    // a clock.
    const CBWXMidiMessage empty (Bytes {});
    EXPECT_EQ (empty.GetStatus(), 0);
    EXPECT_FALSE (empty.IsSysEx());
}

TEST (JuceMidiServiceTest, ListsNoPortsWithoutASequencerAndNeverBlocks)
{
    // Runs on a thread of its own, so that the time limit below can tell when a call does not
    // return.
    auto result = std::async (std::launch::async, []
                              {
                                  auto service = std::make_shared<midi::JuceMidiService>();
                                  CBWXMidi midi (service);
                                  midi.Create ("MidiDevice");
                                  EXPECT_FALSE (midi.CanIdentifyVendorDriver());
                                  const auto counts = std::pair { midi.GetNumInputs(), midi.GetNumOutputs() };
                                  // The attempts stop at the first that succeeds, so the result is
                                  // true if one of the ports could be opened.
                                  const auto opened = midi.MidiInOpen (0) || midi.MidiOutOpen (0)
                                                      || midi.MidiInOpen (juce::String ("Midi Through Port-0"));
                                  const auto sent = midi.Send (CBWXMidiMessage (Bytes { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));
                                  return std::tuple { counts, opened, sent };
                              });

    // Comes before the skip below, so that the time limit is checked on machines with a sequencer
    // as well.
    ASSERT_EQ (result.wait_for (std::chrono::seconds (20)), std::future_status::ready);
    const auto [counts, opened, sent] = result.get();

    // On a machine with a sequencer there may be ports; this one has none.
    if (juce::File ("/dev/snd/seq").exists())
        GTEST_SKIP() << "this machine has an ALSA sequencer";

    EXPECT_EQ (counts, (std::pair { 0, 0 }));
    EXPECT_FALSE (opened);
    EXPECT_FALSE (sent);
}

// Address sanitizers reserve more address space than any limit would allow.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
 #define PATCHBOOK_ADDRESS_SPACE_RESERVED 1
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  #define PATCHBOOK_ADDRESS_SPACE_RESERVED 1
 #endif
#endif

#ifndef PATCHBOOK_ADDRESS_SPACE_RESERVED
namespace
{
/** Caps the address space just above what the process uses, so that no
    thread stack can be mapped, then starts a port layer: 0 when it reported
    success, 3 when it reported the failure. */
int createWithoutRoomForAThread()
{
    // Built before the limit is set, so that only Create has to work under it.
    CBWXMidi port { std::make_shared<midi::VirtualMidiService>() };
    long pages = 0;
    // The first number in statm is the total size of the process's address space, counted in
    // pages.
    std::ifstream ("/proc/self/statm") >> pages;
    // Leaves 1 MiB above the present use: enough for small allocations, but not for a thread stack
    // of the usual several MiB. With 50000 pages of 4096 bytes the cap is 204800000 + 1048576 =
    // 205848576.
    const auto cap = (rlim_t) pages * (rlim_t) sysconf (_SC_PAGESIZE) + 1024 * 1024;
    rlimit limit {};
    limit.rlim_cur = cap;
    // Lowering the hard limit as well cannot be undone by an ordinary process, so this function
    // belongs in a process that ends right after it.
    limit.rlim_max = cap;
    setrlimit (RLIMIT_AS, &limit);
    return port.Create ("MidiDevice") ? 0 : 3;
}
} // namespace

TEST (CBWXMidiCreateTest, AReceiveThreadThatCannotStartIsReported)
{
    // In this style the child starts the test program anew instead of going on from a fork of a
    // process that may have other threads.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    // The limit is set in the child only, so the other tests keep their address space. _Exit
    // leaves without running destructors or exit handlers, which might need memory under the cap,
    // and hands on the 3 that stands for a reported failure.
    EXPECT_EXIT (std::_Exit (createWithoutRoomForAThread()), ::testing::ExitedWithCode (3), "");
}
#endif
