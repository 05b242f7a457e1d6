/*
 * Drives a virtual synthesizer through MIDI ports inside the process and checks what it sends
 * back. The fixture connects a MIDI object to the synthesizer's ports over a private service; a
 * listener puts incoming messages into queues, and the tests take them out in order of arrival.
 * Most checks run through one helper that sends a message and classifies the first answer. Because
 * the queue outlives a single exchange, a test has to collect every further answer before it sends
 * again, or the next exchange would return the old one. Injected faults, channel, speed, latency
 * and chunk size are set directly on the synthesizer.
 */
#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/sysex/IdentityReplyCheck.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SearchReplyCheck.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/MidiMessageQueue.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using x48061_midi::AnalyzedInformation;
using x48061_midi::VirtualSynthesizer;
using x48061_midi::VirtualSynthesizerFault;
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

namespace
{
/** Listens as a communication task does: every SysEx message goes into a
    queue, short messages into another. */
class QueueingListener : public CBWXMidiListener
{
public:
    void OnSysExMessage (CBWXMidi&, const CBWXMidiMessage& message) override { sysEx.push (message); }
    void OnShortMessage (CBWXMidi&, const CBWXMidiMessage& message) override { shortMessages.push (message); }

    // Two queues keep the note messages from being mistaken for an answer to a SysEx request.
    midi::MidiMessageQueue sysEx;
    midi::MidiMessageQueue shortMessages;
};

class VirtualSynthesizerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The product id is set through a static call and so outlasts the fixture object. TearDown
        // puts it back to unset so that it does not carry over into other tests.
        midi::DeviceIdentifiers::setProductId (0x0144);
        synth = std::make_unique<VirtualSynthesizer> (service);
        midi.Create ("MidiDevice");
        midi.AddListener (&listener);
        // The synthesizer has to exist before this point, because it is asked which port indexes
        // belong to it.
        ASSERT_TRUE (midi.MidiInOpen (synth->getInputPortIndex()));
        ASSERT_TRUE (midi.MidiOutOpen (synth->getOutputPortIndex()));
    }

    void TearDown() override
    {
        // The listener is declared after midi and is therefore destroyed before it. Removing it
        // here keeps midi from holding on to an object that is gone.
        midi.RemoveListener (&listener);
        midi.MidiInClose();
        midi.MidiOutClose();
        midi::DeviceIdentifiers::setProductId (midi::DeviceIdentifiers::unset);
    }

    /** Sends a message and returns the first SysEx answer, classified; kind
        Unknown with no data when nothing came within the time. */
    AnalyzedInformation exchange (const Bytes& message, int timeoutMs = 2000, Bytes* raw = nullptr)
    {
        // Takes a single message from the queue. An answer left over from an earlier exchange
        // would be returned in place of the new one, and a second answer to this message stays
        // queued for the caller. Where silence is expected the whole timeout is spent waiting, so
        // those calls pass a shorter one.
        midi.Send (CBWXMidiMessage (message));
        const auto reply = listener.sysEx.waitAndPop (timeoutMs);

        if (! reply.has_value())
            return {};

        // On a timeout this is not reached and raw keeps its old content, so a caller has to check
        // the kind before it uses the bytes.
        if (raw != nullptr)
            *raw = Bytes (reply->GetBytes(), reply->GetBytes() + reply->GetLength());

        return x48061_midi::MidiMessageAnalyzer().analyze (*reply);
    }

    static x48061_data::ProgramData makeProgram (const juce::String& name)
    {
        x48061_data::ProgramData program;
        program.setName (name);
        // The block is read after the name is set and written back whole, so the name has to be in
        // it by now.
        auto block = program.getBlock();
        block[200] = 0xFF; // a byte with bit 7 set must survive the round trip
        program.setBlock (block.data(), block.size());
        return program;
    }

    // Turns a program, scale or octave record into plain bytes that can be compared with received
    // data. getBlock is called once for each end of the range, so both calls must refer to the
    // same storage.
    static Bytes blockOf (const auto& record) { return { record.getBlock().begin(), record.getBlock().end() }; }

    // The order of declaration matters: midi is initialised with the service, and SetUp passes the
    // same one to the synthesizer. Both have to share it, or the port indexes would not belong
    // together.
    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    std::unique_ptr<VirtualSynthesizer> synth;
    CBWXMidi midi { service };
    QueueingListener listener;
    // Sends on channel 0, so tests that use it for dumps leave the synthesizer's channel alone.
    x48061_midi::SysExGenerator generator { 0, VirtualSynthesizer::productId, -1 };
};
} // namespace

TEST_F (VirtualSynthesizerTest, AnswersIdentityAndSearchOnItsChannel)
{
    synth->setChannel (9);
    Bytes raw;
    // The generator stands on channel 0 and the synthesizer on 9, yet an answer is due: the
    // inquiry carries 7F, the address for all devices, in place of a channel.
    const auto identity = exchange (generator.createDeviceInquiry(), 2000, &raw);
    ASSERT_EQ (identity.kind, AnalyzedInformation::DeviceInquiryReply);
    const x48061_midi::IdentityReplyCheck check;
    EXPECT_TRUE (check.isTessarine (identity.data));
    EXPECT_EQ (check.getChannel (identity.data), 9);
    EXPECT_EQ (check.getVersion (identity.data), (std::array<int, 3> { 1, 0, 0 }));

    // The 5 is a value for the synthesizer to hand back, so that a searching program can tell
    // through which output port the device was reached.
    midi.Send (CBWXMidiMessage (x48061_midi::SysExGenerator::createDeviceSearchRequest (5)));
    const auto search = listener.sysEx.waitAndPop (2000);
    ASSERT_TRUE (search.has_value());
    EXPECT_TRUE (x48061_midi::SearchReplyCheck().isSearchReply (search->GetSpan()));
    EXPECT_EQ (x48061_midi::SearchReplyCheck::getOutputPortIndex (search->GetSpan()), 5);

    // The instrument's own messages on another channel go unanswered.
    EXPECT_EQ (exchange (x48061_midi::SysExGenerator (0).createProgramDataDumpRequest (0), 300).kind, AnalyzedInformation::Unknown);
    // The same request on channel 9 is answered, which shows that the silence before it was due to
    // the channel.
    EXPECT_EQ (exchange (x48061_midi::SysExGenerator (9).createProgramDataDumpRequest (0)).kind, AnalyzedInformation::ProgramDataDump);
}

TEST_F (VirtualSynthesizerTest, SendsAndTakesEveryKindOfDump)
{
    auto library = std::make_unique<x48061_data::LibraryData>();
    // The records lie at the ends of their ranges, program 99, scale 5 and octave 0, where an
    // index that is off by one would show.
    library->getProgram (99) = makeProgram ("Last Slot");
    library->getTuneScale (5).setSemitone (60, 61);
    library->getTuneOct (0).setFractionHigh (3, 0x40);
    synth->loadMemory (*library);

    const auto program = exchange (generator.createProgramDataDumpRequest (99));
    ASSERT_EQ (program.kind, AnalyzedInformation::ProgramDataDump);
    EXPECT_EQ (program.number, 99);
    EXPECT_EQ (program.data, blockOf (library->getProgram (99)));

    const auto scale = exchange (generator.createTuneScaleDataDumpRequest (5));
    ASSERT_EQ (scale.kind, AnalyzedInformation::TuneScaleDataDump);
    EXPECT_EQ (scale.number, 5);
    EXPECT_EQ (scale.data, blockOf (library->getTuneScale (5)));

    const auto octave = exchange (generator.createTuneOctDataDumpRequest (0));
    ASSERT_EQ (octave.kind, AnalyzedInformation::TuneOctDataDump);
    EXPECT_EQ (octave.data, blockOf (library->getTuneOct (0)));

    // Writes are acknowledged and kept.
    const auto written = makeProgram ("Written");
    // The changed entries are the last ones, note 127 of the scale and note 11 of the octave, so a
    // record cut short in transfer would not compare equal.
    x48061_data::TuneScaleData writtenScale;
    writtenScale.setFractionLow (127, 0x7F);
    x48061_data::TuneOctData writtenOctave;
    writtenOctave.setSemitone (11, 0x7E);

    EXPECT_EQ (exchange (generator.createProgramDataDump (42, written)).kind, AnalyzedInformation::Ack);
    EXPECT_EQ (exchange (generator.createTuneScaleDataDump (2, writtenScale)).kind, AnalyzedInformation::Ack);
    EXPECT_EQ (exchange (generator.createTuneOctDataDump (3, writtenOctave)).kind, AnalyzedInformation::Ack);
    EXPECT_EQ (exchange (generator.createCurrentProgramDataDump (written)).kind, AnalyzedInformation::Ack);
    EXPECT_EQ (exchange (generator.createCurrentTuneScaleDataDump (writtenScale)).kind, AnalyzedInformation::Ack);
    EXPECT_EQ (exchange (generator.createCurrentTuneOctDataDump (writtenOctave)).kind, AnalyzedInformation::Ack);

    // Fetched after the six acknowledgements, when the writes are done. The numbered dumps must be
    // found in this memory, the other three in the separate current records.
    const auto memory = synth->getMemory();
    EXPECT_EQ (blockOf (memory->getProgram (42)), blockOf (written));
    EXPECT_EQ (blockOf (memory->getTuneScale (2)), blockOf (writtenScale));
    EXPECT_EQ (blockOf (memory->getTuneOct (3)), blockOf (writtenOctave));
    EXPECT_EQ (blockOf (synth->getCurrentProgram()), blockOf (written));
    EXPECT_EQ (blockOf (synth->getCurrentTuneScale()), blockOf (writtenScale));
    EXPECT_EQ (blockOf (synth->getCurrentTuneOct()), blockOf (writtenOctave));
    EXPECT_EQ (blockOf (memory->getProgram (41)), blockOf (x48061_data::ProgramData())); // neighbours untouched

    // Function 0x10 asks for the current program. It must return the record just sent as current,
    // without a slot number being involved.
    const auto current = exchange (generator.createFunctionMessage (0x10));
    ASSERT_EQ (current.kind, AnalyzedInformation::CurrentProgramDataDump);
    EXPECT_EQ (current.data, blockOf (written));
    EXPECT_EQ (exchange (generator.createFunctionMessage (0x0E)).kind, AnalyzedInformation::GlobalDataDump);

    // What it cannot take it refuses.
    EXPECT_EQ (exchange (generator.createProgramDataDumpRequest (100)).kind, AnalyzedInformation::Nak);
    // Slots run from 0 to 99. The request above tries 100, the first number past the end, and this
    // write goes further beyond it.
    EXPECT_EQ (exchange (generator.createProgramDataDump (120, written)).kind, AnalyzedInformation::Nak);
    auto cut = generator.createTuneOctDataDump (1, writtenOctave);
    // Keeps the first 20 bytes and the last one, which closes the SysEx. The message is still
    // framed correctly but too short for an octave record, so a Nak is due and not silence.
    cut.erase (cut.begin() + 20, cut.end() - 1);
    EXPECT_EQ (exchange (cut).kind, AnalyzedInformation::Nak);
}

TEST_F (VirtualSynthesizerTest, InjectedFaultsHitTheirTargetAsOftenAsAsked)
{
    using Kind = VirtualSynthesizerFault::Kind;
    using Target = VirtualSynthesizerFault::Target;
    const auto program = makeProgram ("Fault");
    const x48061_data::TuneOctData octave;

    struct Case
    {
        VirtualSynthesizerFault fault;
        Bytes message;
        int faulted;  // the kind that comes back while the fault lasts
        int normal;   // the kind once it is used up
    };

    // A fault lists kind, target, slot from 0, and count. The first row refuses program 3 twice,
    // so the expected sequence is Nak, Nak, then the dump. The rows cover requests as well as
    // writes, whose normal answer is an Ack. A broken identity reply is expected as Unknown, while
    // a broken dump has a kind of its own.
    const Case cases[] = {
        { { Kind::nak, Target::program, 3, 2 }, generator.createProgramDataDumpRequest (3), AnalyzedInformation::Nak, AnalyzedInformation::ProgramDataDump },
        { { Kind::broken, Target::scale, 1, 1 }, generator.createTuneScaleDataDumpRequest (1), AnalyzedInformation::Broken, AnalyzedInformation::TuneScaleDataDump },
        { { Kind::silent, Target::octave, 4, 1 }, generator.createTuneOctDataDumpRequest (4), AnalyzedInformation::Unknown, AnalyzedInformation::TuneOctDataDump },
        { { Kind::nak, Target::program, 7, 1 }, generator.createProgramDataDump (7, program), AnalyzedInformation::Nak, AnalyzedInformation::Ack },
        { { Kind::broken, Target::octave, 2, 1 }, generator.createTuneOctDataDump (2, octave), AnalyzedInformation::Broken, AnalyzedInformation::Ack },
        { { Kind::silent, Target::current, 0, 1 }, generator.createCurrentProgramDataDump (program), AnalyzedInformation::Unknown, AnalyzedInformation::Ack },
        { { Kind::nak, Target::identity, 0, 1 }, generator.createDeviceInquiry(), AnalyzedInformation::Nak, AnalyzedInformation::DeviceInquiryReply },
        { { Kind::broken, Target::identity, 0, 1 }, generator.createDeviceInquiry(), AnalyzedInformation::Unknown, AnalyzedInformation::DeviceInquiryReply },
    };

    for (const auto& c : cases)
    {
        // Removes what the previous row may have left, so that its fault cannot act on this row's
        // messages.
        synth->clearFaults();
        synth->addFault (c.fault);
        // Another slot is not affected.
        EXPECT_NE (exchange (generator.createProgramDataDumpRequest (50)).kind, AnalyzedInformation::Nak);

        // Sends exactly as many messages as the fault has counts. The request for slot 50 must not
        // have used one up, or the last round here would already get the normal answer.
        for (int i = 0; i < c.fault.count; ++i)
            EXPECT_EQ (exchange (c.message, c.faulted == AnalyzedInformation::Unknown ? 300 : 2000).kind, c.faulted)
                << x48061_midi::VirtualSynthesizerLog::formatLine ({ false, c.message });

        EXPECT_EQ (exchange (c.message).kind, c.normal) << x48061_midi::VirtualSynthesizerLog::formatLine ({ false, c.message });
        // One answer for each message: anything still queued would be a surplus reply and would
        // shift the following exchanges.
        ASSERT_TRUE (listener.sysEx.empty());
    }

    // A refused or lost write is not kept; without a count a fault lasts.
    synth->clearFaults();
    synth->addFault ({ Kind::silent, Target::program, 9, VirtualSynthesizerFault::always });
    synth->addFault ({ Kind::nak, Target::search, 0, VirtualSynthesizerFault::always });

    // Three rounds show that a fault set to always is not used up, and that two faults with
    // different targets work side by side.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (exchange (generator.createProgramDataDump (9, program), 200).kind, AnalyzedInformation::Unknown);
        EXPECT_EQ (exchange (x48061_midi::SysExGenerator::createDeviceSearchRequest (0)).kind, AnalyzedInformation::Nak);
    }

    // Slot 9 still holds a default record: a write that meets the silent fault is dropped before
    // it reaches the memory. The late and unrequested faults differ here, as they let the write
    // through.
    EXPECT_EQ (blockOf (synth->getMemory()->getProgram (9)), blockOf (x48061_data::ProgramData()));
}

TEST_F (VirtualSynthesizerTest, UnrequestedFaultSendsAnotherSlotsDumpBeforeTheAnswer)
{
    using Kind = VirtualSynthesizerFault::Kind;
    using Target = VirtualSynthesizerFault::Target;
    auto library = std::make_unique<x48061_data::LibraryData>();
    library->getProgram (4) = makeProgram ("Next Slot");
    library->getProgram (0) = makeProgram ("First Slot");
    synth->loadMemory (*library);
    const auto written = makeProgram ("Written");

    struct Case
    {
        VirtualSynthesizerFault fault;
        Bytes message;
        int unaskedKind;
        int unaskedNumber;
        int answerKind;
    };

    // The unasked dump comes from the next slot and wraps at the end: program 3 gives 4, program
    // 99 gives 0, scale 5 gives 0. For the current program, which has no slot, program 0 is sent.
    // The last row is a write to slot 7, so the dump of slot 8 precedes an Ack.
    const Case cases[] = {
        { { Kind::unrequested, Target::program, 3, 1 }, generator.createProgramDataDumpRequest (3), AnalyzedInformation::ProgramDataDump, 4, AnalyzedInformation::ProgramDataDump },
        { { Kind::unrequested, Target::program, 99, 1 }, generator.createProgramDataDumpRequest (99), AnalyzedInformation::ProgramDataDump, 0, AnalyzedInformation::ProgramDataDump },
        { { Kind::unrequested, Target::scale, 5, 1 }, generator.createTuneScaleDataDumpRequest (5), AnalyzedInformation::TuneScaleDataDump, 0, AnalyzedInformation::TuneScaleDataDump },
        { { Kind::unrequested, Target::octave, 2, 1 }, generator.createTuneOctDataDumpRequest (2), AnalyzedInformation::TuneOctDataDump, 3, AnalyzedInformation::TuneOctDataDump },
        { { Kind::unrequested, Target::current, 0, 1 }, generator.createFunctionMessage (0x10), AnalyzedInformation::ProgramDataDump, 0, AnalyzedInformation::CurrentProgramDataDump },
        { { Kind::unrequested, Target::program, 7, 1 }, generator.createProgramDataDump (7, written), AnalyzedInformation::ProgramDataDump, 8, AnalyzedInformation::Ack },
    };

    for (const auto& c : cases)
    {
        synth->clearFaults();
        synth->addFault (c.fault);
        // exchange returns the first message to arrive, which is the unasked dump here. The real
        // answer is still in the queue and is taken separately below.
        const auto unasked = exchange (c.message);
        EXPECT_EQ (unasked.kind, c.unaskedKind) << x48061_midi::VirtualSynthesizerLog::formatLine ({ false, c.message });
        EXPECT_EQ (unasked.number, c.unaskedNumber) << x48061_midi::VirtualSynthesizerLog::formatLine ({ false, c.message });
        const auto answer = listener.sysEx.waitAndPop (2000);
        ASSERT_TRUE (answer.has_value());
        EXPECT_EQ (x48061_midi::MidiMessageAnalyzer().analyze (*answer).kind, c.answerKind);
        ASSERT_TRUE (listener.sysEx.empty());
    }

    // The dump that came with the fault is kept all the same.
    EXPECT_EQ (blockOf (synth->getMemory()->getProgram (7)), blockOf (written));
}

TEST_F (VirtualSynthesizerTest, AnEchoSendsTheMessageBackBeforeTheAnswer)
{
    using Kind = VirtualSynthesizerFault::Kind;
    using Target = VirtualSynthesizerFault::Target;

    struct Case
    {
        const char* name;
        VirtualSynthesizerFault fault;
        Bytes message;
        int answer;
        int echoes; // how many of two sendings come back first
    };

    // The second row sends a request for slot 5 while the fault sits on slot 4, so no echo may
    // come. The third has a count of 1: the first sending is echoed and the second is not.
    const Case cases[] = {
        { "its program", { Kind::echo, Target::program, 4, VirtualSynthesizerFault::always }, generator.createProgramDataDumpRequest (4), AnalyzedInformation::ProgramDataDump, 2 },
        { "another program", { Kind::echo, Target::program, 4, VirtualSynthesizerFault::always }, generator.createProgramDataDumpRequest (5), AnalyzedInformation::ProgramDataDump, 0 },
        { "any message, once", { Kind::echo, Target::any, 0, 1 }, generator.createDeviceInquiry(), AnalyzedInformation::DeviceInquiryReply, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        synth->clearFaults();
        synth->addFault (c.fault);

        for (int i = 0; i < 2; ++i)
        {
            midi.Send (CBWXMidiMessage (c.message));

            // An echo beyond the expected number would be popped as the answer below and fail
            // there, because its kind is that of the request.
            if (i < c.echoes)
            {
                const auto echo = listener.sysEx.waitAndPop (2000);
                ASSERT_TRUE (echo.has_value());
                EXPECT_EQ (Bytes (echo->GetBytes(), echo->GetBytes() + echo->GetLength()), c.message);
            }

            // The synthesizer answers as usual after the echo.
            const auto answer = listener.sysEx.waitAndPop (2000);
            ASSERT_TRUE (answer.has_value());
            EXPECT_EQ (x48061_midi::MidiMessageAnalyzer().analyze (*answer).kind, c.answer);
        }

        // The queue could look empty just because the synthesizer is still at work, so it has to
        // be idle before the check means anything.
        ASSERT_TRUE (synth->waitUntilIdle (2000));
        EXPECT_TRUE (listener.sysEx.empty());
    }
}

TEST_F (VirtualSynthesizerTest, LateAndUnrequestedAnswersComeBeforeTheNextAnswer)
{
    using Kind = VirtualSynthesizerFault::Kind;
    using Target = VirtualSynthesizerFault::Target;
    const auto program = makeProgram ("Late");
    // Takes the next answer without sending anything, for the messages that follow the one
    // exchange returned.
    const auto next = [this]
    {
        const auto reply = listener.sysEx.waitAndPop (2000);
        return reply.has_value() ? x48061_midi::MidiMessageAnalyzer().analyze (*reply) : AnalyzedInformation {};
    };

    // A late answer waits for the next message and goes out before its answer.
    synth->addFault ({ Kind::late, Target::program, 3, 1 });
    // The answer is held back, not lost: nothing arrives here, and the request for slot 4 then
    // brings out slot 3 first. Both are program dumps, so the number is what tells them apart.
    EXPECT_EQ (exchange (generator.createProgramDataDumpRequest (3), 300).kind, AnalyzedInformation::Unknown);
    const auto late = exchange (generator.createProgramDataDumpRequest (4));
    EXPECT_EQ (late.kind, AnalyzedInformation::ProgramDataDump);
    EXPECT_EQ (late.number, 3);
    EXPECT_EQ (next().number, 4);

    // A late Ack: the dump is kept all the same.
    synth->addFault ({ Kind::late, Target::program, 7, 1 });
    EXPECT_EQ (exchange (generator.createProgramDataDump (7, program), 300).kind, AnalyzedInformation::Unknown);
    // The Ack belongs to the dump sent before, although it arrives in reply to an inquiry. The
    // inquiry's own answer comes second.
    EXPECT_EQ (exchange (generator.createDeviceInquiry()).kind, AnalyzedInformation::Ack);
    EXPECT_EQ (next().kind, AnalyzedInformation::DeviceInquiryReply);
    EXPECT_EQ (blockOf (synth->getMemory()->getProgram (7)), blockOf (program));

    // An unrequested dump of the next slot comes first, for every record kind.
    synth->clearFaults();
    // Target all covers programs, scales and octaves with one shared count. The three requests
    // below use up one each, so the request after the loop is answered plainly.
    synth->addFault ({ Kind::unrequested, Target::all, 0, 3 });

    struct Case
    {
        Bytes request;
        int kind;
        int asked;
        int unasked;
    };

    for (const auto& c : { Case { generator.createProgramDataDumpRequest (99), AnalyzedInformation::ProgramDataDump, 99, 0 },
                           Case { generator.createTuneScaleDataDumpRequest (2), AnalyzedInformation::TuneScaleDataDump, 2, 3 },
                           Case { generator.createTuneOctDataDumpRequest (5), AnalyzedInformation::TuneOctDataDump, 5, 0 } })
    {
        const auto unasked = exchange (c.request);
        EXPECT_EQ (unasked.kind, c.kind);
        EXPECT_EQ (unasked.number, c.unasked);
        const auto asked = next();
        EXPECT_EQ (asked.kind, c.kind);
        EXPECT_EQ (asked.number, c.asked);
    }

    EXPECT_EQ (exchange (generator.createProgramDataDumpRequest (1)).number, 1) << "the count is used up";
    ASSERT_TRUE (listener.sysEx.empty());
}

TEST_F (VirtualSynthesizerTest, SendsAtWireSpeedAndWaitsItsLatency)
{
    // The rate applies in both directions: the time measured below includes the request on its way
    // in as well as the dump on its way out.
    synth->setBaudRate (VirtualSynthesizer::midiBaudRate);
    const auto request = generator.createProgramDataDumpRequest (0);

    auto started = Clock::now();
    ASSERT_EQ (exchange (request).kind, AnalyzedInformation::ProgramDataDump);
    const auto wireTime = std::chrono::duration<double, std::milli> (Clock::now() - started).count();

    // 10 bytes in, 522 bytes out, 10 bits each at 31250 baud: 320 microseconds a byte.
    const auto expected = (10 + 522) * 0.32;
    RecordProperty ("wireTimeMs", juce::String (wireTime, 1).toStdString());
    // 532 bytes at 0.32 ms make 170.24 ms. The accepted range is about 165.1 to 242.8 ms: little
    // room below, since sending faster than the wire would be wrong, and more above for delays in
    // scheduling.
    EXPECT_GE (wireTime, expected * 0.97);
    EXPECT_LE (wireTime, expected * 1.25 + 30.0);

    // The rate has to go back to 0 first. At 31250 baud the transfer alone takes about 170 ms and
    // would pass the check for 150 ms even without any latency.
    synth->setBaudRate (0);
    synth->setLatency (150);
    started = Clock::now();
    ASSERT_EQ (exchange (request).kind, AnalyzedInformation::ProgramDataDump);
    EXPECT_GE (Clock::now() - started, std::chrono::milliseconds (150));
}

TEST_F (VirtualSynthesizerTest, DeliversAnswersInSmallChunksThatReassembleWhole)
{
    // With one byte per chunk the dump arrives in as many pieces as it has bytes. exchange pops
    // one message and the data is compared whole, so the pieces must have been joined before the
    // listener is called.
    synth->setChunkSize (1);
    const auto reply = exchange (generator.createProgramDataDumpRequest (12));
    EXPECT_EQ (reply.kind, AnalyzedInformation::ProgramDataDump);
    EXPECT_EQ (reply.data, blockOf (x48061_data::ProgramData()));

    synth->setChunkSize (7);
    EXPECT_EQ (exchange (generator.createTuneScaleDataDumpRequest (0)).kind, AnalyzedInformation::TuneScaleDataDump);
}

TEST_F (VirtualSynthesizerTest, PlaysNotesAndLogsEveryMessage)
{
    test::TemporaryFolder folder;
    const auto logFile = folder.getFile ("synth.log");
    // Opened before the first note, so that the file and the entries in memory cover the same
    // messages.
    ASSERT_TRUE (synth->getLog().writeTo (logFile));
    synth->setChannel (2);

    synth->playNote (60, 100);
    synth->releaseNote (60);
    // The queue keeps the order of arrival, so the first message must be the note on. Channel 2
    // appears in the low half of the status bytes, 0x92 and 0x82.
    const auto on = listener.shortMessages.waitAndPop (2000);
    const auto off = listener.shortMessages.waitAndPop (2000);
    ASSERT_TRUE (on.has_value() && off.has_value());
    EXPECT_EQ (on->GetSpan().size(), 3u);
    EXPECT_EQ (Bytes (on->GetBytes(), on->GetBytes() + 3), (Bytes { 0x92, 60, 100 }));
    EXPECT_EQ (Bytes (off->GetBytes(), off->GetBytes() + 3), (Bytes { 0x82, 60, 0x40 }));

    ASSERT_EQ (exchange (generator.createDeviceInquiry()).kind, AnalyzedInformation::DeviceInquiryReply);
    ASSERT_TRUE (synth->waitUntilIdle (2000));

    const auto entries = synth->getLog().getEntries();
    // Two notes sent, one inquiry received and one answer sent make four entries. The third is the
    // inquiry, which is why its sent flag is false.
    ASSERT_EQ (entries.size(), 4u);
    EXPECT_EQ (entries[2], (x48061_midi::VirtualSynthesizerLog::Entry { false, generator.createDeviceInquiry() }));
    EXPECT_TRUE (entries[3].sent);

    EXPECT_EQ (juce::StringArray::fromLines (logFile.loadFileAsString().trimEnd()),
               juce::StringArray ({ "< 92 3C 64", "< 82 3C 40", "> F0 7E 7F 06 01 F7",
                                    "< F0 7E 02 06 02 42 44 01 00 00 01 00 00 00 F7" }));
}
