/*
 * Checks how raw MIDI bytes become readable text and how live traffic is logged. The first tests
 * hand finished byte vectors to the description and formatting code and compare the text, with no
 * port involved. The recorder tests send through a port whose output is delivered back to its own
 * input, so one message is recorded twice, as sent and as received. Received events come in on
 * another thread, so a test has to run the message loop before it counts them.
 */
#include "midi/sysex/MidiMessageDescription.h"
#include "midi/sysex/MidiTrafficLine.h"
#include "midi/sysex/MidiTrafficRecorder.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/VirtualMidiService.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

using Bytes = std::vector<uint8_t>;

namespace
{
const x48061_midi::SysExGenerator generator (2, 0x0144, -1);

Bytes functionMessage (uint8_t function, Bytes body = {})
{
    return generator.createFunctionMessage (function, body);
}

// Takes the message by value, so one template can serve several cases unchanged. The index must
// lie inside the message, as operator[] does not check it.
Bytes withByte (Bytes message, size_t index, uint8_t value)
{
    message[index] = value;
    return message;
}

TEST (MidiMessageDescriptionTest, NamesEveryMessageOfTheSetAndTheChannelMessages)
{
    const x48061_data::ProgramData program;
    const x48061_data::TuneScaleData scale;
    const x48061_data::TuneOctData octave;
    const Bytes identityReply { 0xF0, 0x7E, 0x02, 0x06, 0x02, 0x42, 0x44, 0x01, 0x00, 0x00, 0x01, 0x02, 0x03, 0x00, 0xF7 };
    const Bytes searchReply { 0xF0, 0x42, 0x50, 0x01, 0x00, 0x03, 0x44, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };
    auto brokenDump = generator.createProgramDataDump (22, program);
    // Cutting the 522 bytes to 300 also removes the closing F7. The header still tells the kind,
    // so the text can name it and add that it is broken.
    brokenDump.resize (300);

    // Program and tuning numbers count from 0 in the bytes and from 1 in the text: 22 becomes 023,
    // and program change 4 becomes 5. Channels do the same, so 0x9F is channel 16, while note and
    // controller numbers stay as sent. Pitch bend is given relative to its centre: 0x00, 0x40 is
    // 0x40 * 128 = 8192, shown as 0. The withByte cases show which single byte decides the name.
    const std::pair<Bytes, const char*> cases[] = {
        { generator.createDeviceInquiry(), "Identity request" },
        { identityReply, "Identity reply: tessarine, channel 3" },
        { withByte (identityReply, 5, 0x41), "Identity reply: another device (manufacturer 0x41), channel 3" },
        { x48061_midi::SysExGenerator::createDeviceSearchRequest (3), "Device search request (output port 3)" },
        { searchReply, "Device search reply: tessarine (output port 3)" },
        { withByte (searchReply, 6, 0x45), "Device search reply: another device" },
        { generator.createProgramDataDumpRequest (22), "Program dump request 023" },
        { generator.createProgramDataDump (99, program), "Program dump 100" },
        { brokenDump, "Program dump, broken (too short)" },
        { generator.createCurrentProgramDataDump (program), "Current program dump" },
        { generator.createTuneScaleDataDumpRequest (1), "Scale tuning dump request 2" },
        { generator.createTuneScaleDataDump (5, scale), "Scale tuning dump 6" },
        { generator.createCurrentTuneScaleDataDump (scale), "Scale tuning dump (current)" },
        { generator.createTuneOctDataDumpRequest (0), "Octave tuning dump request 1" },
        { generator.createTuneOctDataDump (2, octave), "Octave tuning dump 3" },
        { generator.createCurrentTuneOctDataDump (octave), "Octave tuning dump (current)" },
        { functionMessage (0x23), "Ack" },
        { functionMessage (0x24), "Nak" },
        { functionMessage (0x26), "Status (function 0x26)" },
        { functionMessage (0x10), "Current program dump request" },
        { functionMessage (0x0E), "Global data dump request" },
        { functionMessage (0x33), "tessarine message, unknown function 0x33" },
        { withByte (functionMessage (0x23), 5, 0x45), "SysEx, manufacturer 0x42, not a tessarine message" },
        { { 0xF0, 0x43, 0x10, 0xF7 }, "SysEx, manufacturer 0x43" },
        { { 0x90, 60, 100 }, "Note on 60, velocity 100, channel 1" },
        { { 0x9F, 60, 0 }, "Note off 60 (note on, velocity 0), channel 16" },
        { { 0x81, 61, 64 }, "Note off 61, velocity 64, channel 2" },
        { { 0xB0, 7, 127 }, "Control change 7, value 127, channel 1" },
        { { 0xC0, 4 }, "Program change 5, channel 1" },
        { { 0xE0, 0x00, 0x40 }, "Pitch bend 0, channel 1" },
        { { 0xF8 }, "Timing clock" },
        { { 0xFE }, "Active sensing" },
        { {}, "Empty message" },
    };

    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ (x48061_midi::MidiMessageDescription::describe (bytes), expected) << x48061_midi::MidiTrafficLine::formatBytes (bytes);
}

TEST (MidiMessageDescriptionTest, NeverReadsOutsideTheMessage)
{
    // Every prefix of every kind of message: whatever arrives is named.
    const x48061_data::ProgramData program;
    const auto dump = generator.createProgramDataDump (5, program);

    for (size_t length = 0; length <= dump.size(); ++length)
        EXPECT_TRUE (x48061_midi::MidiMessageDescription::describe (std::span (dump).first (length)).isNotEmpty());
}

TEST (MidiTrafficLineTest, ShortensLongMessagesAndKeepsTheirLength)
{
    const x48061_data::ProgramData program;
    const auto dump = generator.createProgramDataDump (0, program);

    EXPECT_EQ (x48061_midi::MidiTrafficLine::formatBytes (Bytes { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }), "F0 7E 7F 06 01 F7");

    // Written out in full, 522 bytes would take 522 * 3 - 1 = 1565 characters. The short text
    // keeps the start, where kind and number are.
    const auto text = x48061_midi::MidiTrafficLine::formatBytes (dump);
    EXPECT_TRUE (text.startsWith ("F0 42 32 00 01 44 4C 00 00")) << text;
    EXPECT_TRUE (text.contains (" ... ")) << text;
    EXPECT_TRUE (text.endsWith (" (522 bytes)")) << text;
    EXPECT_LT (text.length(), 60);

    // juce::Time counts months from 0, so this is 2 January. The 67 milliseconds must be padded to
    // three digits.
    const midi::MidiTrafficEvent event { juce::Time (2026, 0, 2, 3, 4, 5, 67), midi::MidiTrafficEvent::Direction::sent, "tessarine", dump };
    const auto line = x48061_midi::MidiTrafficLine::make (event);
    EXPECT_EQ (line.time, "03:04:05.067");
    EXPECT_EQ (line.direction, "OUT");
    EXPECT_EQ (line.toLogLine(), "03:04:05.067  OUT  tessarine  Program dump 001  " + text);
}

/** A port layer on a virtual port pair whose output comes back to its input. */
class MidiTrafficRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        service->addInputPort ({ "Loop In", 0, 0 });
        // The callback captures this and not the shared pointer, so the service does not hold a
        // reference to itself.
        service->addOutputPort ({ "Loop Out", 0, 0 }, [this] (std::span<const uint8_t> bytes) { service->deliver (0, bytes, 7); });
        ASSERT_TRUE (port.Create ("test"));
        ASSERT_TRUE (port.MidiInOpen (0));
        ASSERT_TRUE (port.MidiOutOpen (0));
    }

    // Declared before port, which is built from it; members are destroyed in reverse order, so the
    // port goes first.
    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    CBWXMidi port { service };
};

TEST_F (MidiTrafficRecorderTest, RecordsWhatIsSentAndReceivedWithItsPort)
{
    midi::MidiTrafficRecorder recorder;
    auto notifications = 0;
    recorder.onChanged = [&] { ++notifications; };

    const auto inquiry = generator.createDeviceInquiry();
    ASSERT_TRUE (port.Send (CBWXMidiMessage (inquiry)));
    ASSERT_TRUE (port.SendShort (0x90, 60, 100));

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return recorder.getEvents().size() == 4; }));

    using Direction = midi::MidiTrafficEvent::Direction;
    std::vector<std::tuple<Direction, juce::String, Bytes>> seen;

    // The time is left out, as it differs from run to run and would defeat the exact comparison.
    for (const auto& event : recorder.getEvents())
        seen.emplace_back (event.direction, event.port, event.bytes);

    // Sent messages are recorded as they go out; the loop brings them back
    // (the SysEx in chunks, reassembled) on the receive thread.
    const auto sentInquiry = std::make_tuple (Direction::sent, juce::String ("Loop Out"), inquiry);
    const auto receivedInquiry = std::make_tuple (Direction::received, juce::String ("Loop In"), inquiry);
    const auto sentNote = std::make_tuple (Direction::sent, juce::String ("Loop Out"), Bytes { 0x90, 60, 100 });
    const auto receivedNote = std::make_tuple (Direction::received, juce::String ("Loop In"), Bytes { 0x90, 60, 100 });

    for (const auto& expected : { sentInquiry, receivedInquiry, sentNote, receivedNote })
        EXPECT_EQ (std::count (seen.begin(), seen.end(), expected), 1);

    // Only this order is certain: the inquiry cannot come back before it went out, but its echo
    // may be recorded before or after the note is sent.
    EXPECT_LT (std::find (seen.begin(), seen.end(), sentInquiry), std::find (seen.begin(), seen.end(), receivedInquiry));
    EXPECT_GE (notifications, 1);
    EXPECT_LE (notifications, 4) << "arrivals are handed over in batches";

    recorder.clear();
    EXPECT_TRUE (recorder.getEvents().empty());
}

TEST_F (MidiTrafficRecorderTest, KeepsOnlyTheNewestAndCountsTheRest)
{
    midi::MidiTrafficRecorder recorder (10);

    // From several threads at once, as the receive thread and senders do.
    std::vector<std::thread> senders;

    // Three threads send 20 notes each, 60 in all, and the echo doubles that to 120 events. With
    // room for 10, 110 must be counted as dropped.
    for (int t = 0; t < 3; ++t)
        senders.emplace_back ([this, t]
        {
            for (int note = 0; note < 20; ++note)
                port.SendShort ((uint8_t) (0x90 + t), (uint8_t) note, 1);
        });

    for (auto& sender : senders)
        sender.join();

    // Waits for the sum of kept and dropped, since the kept number stops at 10. Calling
    // takeInArrivals on each check brings in waiting events before they are counted.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { recorder.takeInArrivals(); return recorder.getEvents().size() + recorder.getNumDropped() == 120; }));
    EXPECT_EQ (recorder.getEvents().size(), 10u);
    EXPECT_EQ (recorder.getNumDropped(), 110u);
}

TEST_F (MidiTrafficRecorderTest, NothingIsRecordedWithoutARecorderAndAGoneRecorderHearsNothing)
{
    // Asked without a recorder object, so the answer is state shared by the whole process; a
    // recorder still alive elsewhere would make this fail.
    EXPECT_FALSE (midi::MidiTrafficTap::isObserved());

    {
        midi::MidiTrafficRecorder recorder;
        EXPECT_TRUE (midi::MidiTrafficTap::isObserved());
    }

    EXPECT_FALSE (midi::MidiTrafficTap::isObserved());
    ASSERT_TRUE (port.SendShort (0x90, 60, 100));

    // Made after the send, so the outgoing event has already passed. The echo may arrive on either
    // side of this line, hence 0 or 1 events.
    midi::MidiTrafficRecorder later;
    test::runMessageLoopFor (50);
    EXPECT_LE (later.getEvents().size(), 1u) << "at most the echo that arrived after it was made";
}
} // namespace
