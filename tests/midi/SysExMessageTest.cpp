/*
 * Checks the SysEx formats against bytes written out by hand: the packing of 8-bit data into 7-bit
 * bytes, the messages SysExGenerator builds, and how MidiMessageAnalyzer sorts them into a kind, a
 * number and unpacked data. Dumps are generated and then analyzed, so both directions must agree.
 * Identity and search replies have checks of their own, which decide whether the sender is the
 * wanted model. The product id is a global setting made before each test, and generators built
 * from a channel alone are expected to put that model into their headers.
 */
#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/sysex/IdentityReplyCheck.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SearchReplyCheck.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/sysex/SysExPacking.h"

#include <gtest/gtest.h>

#include <numeric>

using x48061_midi::AnalyzedInformation;
using x48061_midi::MidiMessageAnalyzer;
using x48061_midi::SysExGenerator;
using Bytes = std::vector<uint8_t>;

namespace
{
// Appears as 01 44 in message headers, but low byte first, as 44 01, in identity and search
// replies.
constexpr int tessarineModel = 0x0144;

class SysExMessageTest : public ::testing::Test
{
protected:
    void SetUp() override { midi::DeviceIdentifiers::setProductId (tessarineModel); }
    void TearDown() override { midi::DeviceIdentifiers::setProductId (midi::DeviceIdentifiers::unset); }

    static x48061_data::ProgramData makeProgramWithHighBits()
    {
        x48061_data::ProgramData program;
        x48061_data::ProgramData::Block block;

        // 37 is odd, so the first 256 bytes take on each value once, half of them with bit 7 set.
        // They survive a round trip only if packing keeps the high bits.
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = (uint8_t) (i * 37 + 11);

        block[4] = 0x80; // a program name byte with bit 7 set
        block[447] = 0xFF;
        program.setBlock (block.data(), block.size());
        return program;
    }

    static AnalyzedInformation analyze (const Bytes& message) { return MidiMessageAnalyzer().analyze (message); }

    // Seven bytes, without data or the closing F7, which the callers add. The low four bits of
    // channelByte hold the channel, so the default 0x30 is channel 0.
    static Bytes header (uint8_t function, uint8_t channelByte = 0x30)
    {
        return { 0xF0, 0x42, channelByte, 0x00, 0x01, 0x44, function };
    }
};
} // namespace

TEST_F (SysExMessageTest, PackingRoundTripsEveryByteValue)
{
    // Each group of up to 7 bytes gets one extra byte for its high bits. 448 bytes are 64 groups,
    // 64 * 8 = 512; 96 are 13 full groups and 5 bytes over, 13 * 8 + 6 = 110. Nothing to pack
    // gives 0, without a lone extra byte.
    EXPECT_EQ (x48061_midi::getPackedSize (448), 512u);
    EXPECT_EQ (x48061_midi::getPackedSize (96), 110u);
    EXPECT_EQ (x48061_midi::getPackedSize (7), 8u);
    EXPECT_EQ (x48061_midi::getPackedSize (1), 2u);
    EXPECT_EQ (x48061_midi::getPackedSize (0), 0u);

    for (size_t size : { size_t { 1 }, size_t { 6 }, size_t { 7 }, size_t { 8 }, size_t { 96 }, size_t { 256 }, size_t { 448 } })
    {
        Bytes data (size);

        // Starts at 0x80 and steps by 101, which is odd, so sizes from 256 up contain all byte
        // values.
        for (size_t i = 0; i < size; ++i)
            data[i] = (uint8_t) ((i * 101 + 0x80) & 0xFF);

        Bytes packed (x48061_midi::getPackedSize (size));
        x48061_midi::pack (packed.data(), data.data(), size);

        for (auto byte : packed)
            ASSERT_LT (byte, 0x80) << "size " << size;

        Bytes unpacked (size);
        x48061_midi::unpack (unpacked.data(), packed.data(), size);
        EXPECT_EQ (unpacked, data) << "size " << size;
    }
}

TEST_F (SysExMessageTest, PackingLayoutPutsHighBitsFirstInEveryGroup)
{
    const Bytes data = { 0x80, 0x01, 0xFF, 0x7F, 0x00, 0x00, 0x81, 0xC0, 0x05 };
    Bytes packed (x48061_midi::getPackedSize (data.size()));
    x48061_midi::pack (packed.data(), data.data(), data.size());

    // The extra byte holds bit 7 of data byte n in its bit n. In the first group bytes 0, 2 and 6
    // have it set: 1 + 4 + 64 = 0x45. The second group has only 0xC0 and 0x05 and becomes 0x01,
    // 0x40, 0x05.
    EXPECT_EQ (packed, (Bytes { 0x45, 0x00, 0x01, 0x7F, 0x7F, 0x00, 0x00, 0x01, 0x01, 0x40, 0x05 }));

    Bytes masked (3);
    const Bytes raw = { 0x80, 0xFF, 0x12 };
    // Unlike pack, copy7Bit drops bit 7 without storing it, so the size stays the same, but 0x80
    // and 0x00 cannot be told apart afterwards.
    x48061_midi::copy7Bit (masked.data(), raw.data(), raw.size());
    EXPECT_EQ (masked, (Bytes { 0x00, 0x7F, 0x12 }));
}

TEST_F (SysExMessageTest, RequestsMatchTheByteTables)
{
    const SysExGenerator channel0 (0);
    const SysExGenerator channel12 (12);

    EXPECT_EQ (channel0.createDeviceInquiry(), (Bytes { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));
    EXPECT_EQ (SysExGenerator::createDeviceSearchRequest (3), (Bytes { 0xF0, 0x42, 0x50, 0x00, 0x03, 0xF7 }));
    // A port number above 127 does not fit into a data byte: 130 goes out as 2.
    EXPECT_EQ (SysExGenerator::createDeviceSearchRequest (130), (Bytes { 0xF0, 0x42, 0x50, 0x00, 0x02, 0xF7 }));
    EXPECT_EQ (channel12.createProgramDataDumpRequest (99),
               (Bytes { 0xF0, 0x42, 0x3C, 0x00, 0x01, 0x44, 0x1C, 0x63, 0x00, 0xF7 }));
    EXPECT_EQ (channel0.createProgramDataDumpRequest (99),
               (Bytes { 0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x1C, 0x63, 0x00, 0xF7 }));
    // Program numbers take two bytes, the low 7 bits first: 200 is 1 * 128 + 72, so byte 7 is 72
    // and byte 8 is 1.
    EXPECT_EQ (channel0.createProgramDataDumpRequest (200)[7], 200 & 0x7F);
    EXPECT_EQ (channel0.createProgramDataDumpRequest (200)[8], 1);
    // Only the low four bits of the channel count: 31 becomes 15 and gives 0x3F.
    EXPECT_EQ (SysExGenerator (31).createTuneScaleDataDumpRequest (5),
               (Bytes { 0xF0, 0x42, 0x3F, 0x00, 0x01, 0x44, 0x14, 0x05, 0xF7 }));
    EXPECT_EQ (channel0.createTuneOctDataDumpRequest (2),
               (Bytes { 0xF0, 0x42, 0x30, 0x00, 0x01, 0x44, 0x15, 0x02, 0xF7 }));
}

TEST_F (SysExMessageTest, DumpsHaveTheirLengthsAndRoundTripThroughTheAnalyzer)
{
    const SysExGenerator generator (15);
    const auto program = makeProgramWithHighBits();

    x48061_data::TuneScaleData scale;
    scale.setSemitone (0, 0x7F);
    scale.setFractionLow (127, 0x55);
    x48061_data::TuneOctData octave;
    octave.setSemitone (11, 0x70);

    const auto programDump = generator.createProgramDataDump (42, program);
    // 7 header bytes, 2 for the number, 448 data bytes packed into 512 and the closing F7 make
    // 522. The dump of the current program carries no number and is 2 bytes shorter.
    ASSERT_EQ (programDump.size(), 522u);
    EXPECT_EQ (Bytes (programDump.begin(), programDump.begin() + 9), (Bytes { 0xF0, 0x42, 0x3F, 0x00, 0x01, 0x44, 0x4C, 42, 0 }));
    EXPECT_EQ (programDump.back(), 0xF7);

    const auto programInfo = analyze (programDump);
    EXPECT_EQ (programInfo.kind, AnalyzedInformation::ProgramDataDump);
    EXPECT_EQ (programInfo.number, 42);
    EXPECT_EQ (programInfo.data, Bytes (program.getBlock().begin(), program.getBlock().end()));

    const auto currentDump = generator.createCurrentProgramDataDump (program);
    ASSERT_EQ (currentDump.size(), 520u);
    EXPECT_EQ (currentDump[6], 0x40);
    const auto currentInfo = analyze (currentDump);
    EXPECT_EQ (currentInfo.kind, AnalyzedInformation::CurrentProgramDataDump);
    EXPECT_EQ (currentInfo.data, programInfo.data);

    // The dump of the current tuning carries 0x7F in place of a number, and the analyzer passes
    // this on as it is.
    for (const auto& [dump, tuning] : { std::pair { generator.createTuneScaleDataDump (3, scale), 3 },
                                        std::pair { generator.createCurrentTuneScaleDataDump (scale), 0x7F } })
    {
        ASSERT_EQ (dump.size(), 393u);
        const auto info = analyze (dump);
        EXPECT_EQ (info.kind, AnalyzedInformation::TuneScaleDataDump);
        EXPECT_EQ (info.number, tuning);
        EXPECT_EQ (info.data, Bytes (scale.getBlock().begin(), scale.getBlock().end()));
    }

    for (const auto& [dump, tuning] : { std::pair { generator.createTuneOctDataDump (5, octave), 5 },
                                        std::pair { generator.createCurrentTuneOctDataDump (octave), 0x7F } })
    {
        ASSERT_EQ (dump.size(), 45u);
        const auto info = analyze (dump);
        EXPECT_EQ (info.kind, AnalyzedInformation::TuneOctDataDump);
        EXPECT_EQ (info.number, tuning);
        EXPECT_EQ (info.data, Bytes (octave.getBlock().begin(), octave.getBlock().end()));
    }
}

TEST_F (SysExMessageTest, ShortDumpsAreBrokenAtTheirMinimumLengths)
{
    const SysExGenerator generator (0);
    const auto program = makeProgramWithHighBits();
    const x48061_data::TuneScaleData scale;
    const x48061_data::TuneOctData octave;

    struct Case
    {
        Bytes dump;
        // The shortest length still accepted. It includes the closing F7 for the program and
        // global dumps but not for the tuning dumps: 392 and 44 are one less than their full 393
        // and 45 bytes.
        size_t minimum;
        int kind;
    };

    Bytes global = header (0x51);
    // The size includes the 7 header bytes, so 110 filler bytes follow, the packed form of 96.
    // With F7 the message is 118 bytes long.
    global.resize (117, 0x01);
    global.push_back (0xF7);

    const Case cases[] = {
        { generator.createProgramDataDump (1, program), 522, AnalyzedInformation::ProgramDataDump },
        { generator.createCurrentProgramDataDump (program), 520, AnalyzedInformation::CurrentProgramDataDump },
        { generator.createTuneScaleDataDump (1, scale), 392, AnalyzedInformation::TuneScaleDataDump },
        { generator.createTuneOctDataDump (1, octave), 44, AnalyzedInformation::TuneOctDataDump },
        { global, 118, AnalyzedInformation::GlobalDataDump },
    };

    for (const auto& c : cases)
    {
        const Bytes atMinimum (c.dump.begin(), c.dump.begin() + (std::ptrdiff_t) c.minimum);
        const Bytes oneShort (c.dump.begin(), c.dump.begin() + (std::ptrdiff_t) c.minimum - 1);

        EXPECT_EQ (analyze (atMinimum).kind, c.kind) << "length " << c.minimum;
        // A dump that is too short gives neither its number nor part of its data, so a caller
        // cannot take up half a block.
        const auto broken = analyze (oneShort);
        EXPECT_EQ (broken.kind, AnalyzedInformation::Broken) << "length " << c.minimum - 1;
        EXPECT_EQ (broken.number, 0);
        EXPECT_TRUE (broken.data.empty());
    }

    // cases[3] is the octave dump, so the order of the table matters here. Its 36 data bytes are
    // delivered even without F7.
    const auto octaveWithoutEnd = analyze (Bytes (cases[3].dump.begin(), cases[3].dump.end() - 1));
    EXPECT_EQ (octaveWithoutEnd.data.size(), 36u);
    EXPECT_EQ (analyze (global).data.size(), 96u);
}

TEST_F (SysExMessageTest, ClassifiesEveryFunctionAndRejectsForeignHeaders)
{
    struct Case
    {
        Bytes message;
        int kind;
        int number;
    };

    auto with = [] (Bytes bytes, std::initializer_list<uint8_t> tail)
    {
        bytes.insert (bytes.end(), tail);
        return bytes;
    };

    // Only the program request reports a number: 0x05, 0x01 is 5 + 1 * 128 = 133. A scale request
    // passes with 0x05 and fails with 0x06, and its number stays 0 either way. The function byte
    // is cut to 7 bits but the tuning byte is not, or 0x80 would pass as 0. Channel bytes 0x2F and
    // 0x40 lie just outside the accepted 0x30 to 0x3F.
    const Case cases[] = {
        { with (header (0x0E), { 0xF7 }), AnalyzedInformation::GlobalDataDumpRequest, 0 },
        { with (header (0x10), { 0xF7 }), AnalyzedInformation::CurrentProgramDataDumpRequest, 0 },
        { with (header (0x23), { 0xF7 }), AnalyzedInformation::Ack, 0 },
        { with (header (0x24), { 0xF7 }), AnalyzedInformation::Nak, 0 },
        { with (header (0x26), { 0xF7 }), AnalyzedInformation::Status26, 0 },
        { with (header (0xA3), { 0xF7 }), AnalyzedInformation::Ack, 0 }, // function read as 7 bits
        { with (header (0x14), { 0x05, 0xF7 }), AnalyzedInformation::TuneScaleDataDumpRequest, 0 },
        { with (header (0x14), { 0x06, 0xF7 }), AnalyzedInformation::Unknown, 0 },
        { with (header (0x14), { 0x7F, 0xF7 }), AnalyzedInformation::Unknown, 0 },
        { with (header (0x15), { 0x00, 0xF7 }), AnalyzedInformation::TuneOctDataDumpRequest, 0 },
        { with (header (0x15), { 0x80, 0xF7 }), AnalyzedInformation::Unknown, 0 },
        { with (header (0x1C), { 0x05, 0x01, 0xF7 }), AnalyzedInformation::ProgramDataDumpRequest, 133 },
        { with (header (0x1C), { 0x05 }), AnalyzedInformation::Unknown, 0 },
        { with (header (0x24, 0x3F), { 0xF7 }), AnalyzedInformation::Nak, 0 }, // channel 15
        { with (header (0x24, 0x40), { 0xF7 }), AnalyzedInformation::Unknown, 0 },
        { with (header (0x24, 0x2F), { 0xF7 }), AnalyzedInformation::Unknown, 0 },
        { header (0x24), AnalyzedInformation::Unknown, 0 }, // 7 bytes only
        { { 0xF0, 0x42, 0x30, 0x00, 0x01, 0x45, 0x23, 0xF7 }, AnalyzedInformation::Unknown, 0 }, // other model
        { with (header (0x33), { 0xF7 }), AnalyzedInformation::Unknown, 0 },
        { { 0xF0, 0x41, 0x30, 0x00, 0x01, 0x44, 0x23, 0xF7 }, AnalyzedInformation::Unknown, 0 },
        { { 0xF0, 0xF7 }, AnalyzedInformation::Unknown, 0 },
        { { 0xF0 }, AnalyzedInformation::Unknown, 0 },
    };

    for (const auto& c : cases)
    {
        const auto info = analyze (c.message);
        EXPECT_EQ (info.kind, c.kind) << juce::String::toHexString (c.message.data(), (int) c.message.size());
        EXPECT_EQ (info.number, c.number);
    }
}

TEST_F (SysExMessageTest, IdentityRepliesAreRecognisedAndChecked)
{
    const Bytes reply = { 0xF0, 0x7E, 0x0F, 0x06, 0x02, 0x42, 0x44, 0x01, 0x12, 0x34, 0x01, 0x02, 0x03, 0x00, 0xF7 };
    const auto info = analyze (reply);
    ASSERT_EQ (info.kind, AnalyzedInformation::DeviceInquiryReply);
    EXPECT_EQ (info.data, reply);

    const x48061_midi::IdentityReplyCheck check;
    EXPECT_TRUE (check.isTessarine (info.data));
    EXPECT_EQ (check.getChannel (info.data), 15);
    EXPECT_EQ (check.getVersion (info.data), (std::array<int, 3> { 1, 2, 3 }));

    auto sixteen = reply;
    sixteen.insert (sixteen.end() - 1, 0x00);
    EXPECT_EQ (analyze (sixteen).kind, AnalyzedInformation::Unknown);

    auto requestShaped = reply;
    requestShaped[4] = 0x01;
    EXPECT_EQ (analyze (requestShaped).kind, AnalyzedInformation::Unknown);

    // The analyzer goes by the shape of the reply and accepts another manufacturer; telling
    // devices apart is left to IdentityReplyCheck.
    auto otherMaker = reply;
    otherMaker[5] = 0x41;
    ASSERT_EQ (analyze (otherMaker).kind, AnalyzedInformation::DeviceInquiryReply);
    EXPECT_FALSE (check.isTessarine (otherMaker));

    auto otherModel = reply;
    otherModel[7] = 0x02;
    EXPECT_FALSE (check.isTessarine (otherModel));
}

TEST_F (SysExMessageTest, SearchRepliesNeedLengthPrefixModelAndConfiguredMember)
{
    const Bytes reply = { 0xF0, 0x42, 0x50, 0x01, 0x00, 0x83, 0x44, 0x01, 0x05, 0x00, 0, 0, 0, 0, 0xF7 };

    // A member of -1 accepts whatever member the reply carries, here 5 in bytes 8 and 9; a given
    // member has to match.
    const x48061_midi::SearchReplyCheck anyMember (tessarineModel, -1);
    EXPECT_TRUE (anyMember.isSearchReply (reply));
    // The port comes from byte 5 without its bit 7, so 0x83 gives 3.
    EXPECT_EQ (x48061_midi::SearchReplyCheck::getOutputPortIndex (reply), 3);
    EXPECT_TRUE (x48061_midi::SearchReplyCheck (tessarineModel, 5).isSearchReply (reply));
    EXPECT_FALSE (x48061_midi::SearchReplyCheck (tessarineModel, 6).isSearchReply (reply));
    EXPECT_TRUE (x48061_midi::SearchReplyCheck().isSearchReply (reply)); // configured: model 0x0144, member -1

    auto longer = reply;
    longer.insert (longer.end() - 1, 0x00);
    EXPECT_FALSE (anyMember.isSearchReply (longer));

    auto otherModel = reply;
    otherModel[6] = 0x45;
    EXPECT_FALSE (anyMember.isSearchReply (otherModel));

    auto request = reply;
    // Byte 3 tells the two directions apart: 1 in a reply, 0 in a request. The length and the
    // model still fit, so this byte alone causes the refusal.
    request[3] = 0x00;
    EXPECT_FALSE (anyMember.isSearchReply (request));
}
