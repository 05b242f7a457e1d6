/*
 * Turns the raw bytes of one message into a kind, a number and a decoded payload. analyze sorts by
 * the second byte and passes the maker's own messages to analyzeSynthMessage, which checks the
 * header and then switches on the function code. Program and global payloads are unpacked, while
 * tuning payloads are copied through copy7Bit. Lengths are tested before the bytes are read: a
 * dump that is too short becomes Broken, and whatever is not recognised becomes Unknown.
 */
#include "midi/sysex/MidiMessageAnalyzer.h"

#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/sysex/SysExPacking.h"
#include "midi/port/CBWXMidiMessage.h"

namespace x48061_midi
{
namespace
{
using Info = AnalyzedInformation;

Info makeInfo (int kind, int number = 0, std::vector<uint8_t> data = {})
{
    return { kind, number, std::move (data) };
}

// The size is that of the decoded data, not of the packed bytes in the message, which are more.
// The caller must have checked that the message holds them all.
std::vector<uint8_t> unpackFrom (std::span<const uint8_t> message, size_t offset, size_t size)
{
    std::vector<uint8_t> data (size);
    unpack (data.data(), message.data() + offset, size);
    return data;
}

std::vector<uint8_t> copy7BitFrom (std::span<const uint8_t> message, size_t offset, size_t size)
{
    std::vector<uint8_t> data (size);
    copy7Bit (data.data(), message.data() + offset, size);
    return data;
}

// Two 7-bit halves, low one first: bytes 0x05 and 0x01 give 1 x 128 + 5 = 133. The result is not
// limited to the programs a library has.
int programNumber (std::span<const uint8_t> message) { return message[8] * 128 + message[7]; }
} // namespace

MidiMessageAnalyzer::MidiMessageAnalyzer() : MidiMessageAnalyzer (midi::DeviceIdentifiers::getProductId())
{
}

MidiMessageAnalyzer::MidiMessageAnalyzer (int productIdToRecognise) : productId (productIdToRecognise)
{
}

AnalyzedInformation MidiMessageAnalyzer::analyze (const CBWXMidiMessage& message) const
{
    // The span only borrows the bytes for this call. The payload in the result is a copy of its
    // own.
    return analyze (std::span<const uint8_t> (message.GetBytes(), message.GetLength()));
}

AnalyzedInformation MidiMessageAnalyzer::analyze (std::span<const uint8_t> message) const
{
    if (message.size() < 2)
        return makeInfo (Info::Unknown);

    if (message[1] == 0x7E)
    {
        // The length is compared first, which keeps bytes 3 and 4 within the message. The reply is
        // handed on whole, because IdentityReplyCheck counts its positions from the first byte.
        if (message.size() == 15 && message[3] == 0x06 && message[4] == 0x02)
            return makeInfo (Info::DeviceInquiryReply, 0, { message.begin(), message.end() });

        return makeInfo (Info::Unknown);
    }

    if (message[1] == 0x42)
        return analyzeSynthMessage (message);

    return makeInfo (Info::Unknown);
}

AnalyzedInformation MidiMessageAnalyzer::analyzeSynthMessage (std::span<const uint8_t> message) const
{
    const auto length = message.size();

    // Eight bytes are the least that let the switch read bytes 6 and 7 without a further test. The
    // low half of byte 2 is the channel and is not compared, so messages on any channel pass.
    if (length < 8 || (message[2] & 0xF0) != 0x30 || message[4] * 256 + message[5] != productId)
        return makeInfo (Info::Unknown);

    switch (message[6] & 0x7F)
    {
        case 0x0E: return makeInfo (Info::GlobalDataDumpRequest);
        case 0x10: return makeInfo (Info::CurrentProgramDataDumpRequest);
        case 0x23: return makeInfo (Info::Ack);
        case 0x24: return makeInfo (Info::Nak);
        case 0x26: return makeInfo (Info::Status26);

        // Only numbers 0 to 5 count as a request. The number itself is not stored, so a reader of
        // the result finds 0 there and must take it from byte 7.
        case 0x14: return makeInfo (message[7] <= 5 ? Info::TuneScaleDataDumpRequest : Info::Unknown);
        case 0x15: return makeInfo (message[7] <= 5 ? Info::TuneOctDataDumpRequest : Info::Unknown);

        case 0x1C:
            // A request too short to carry both bytes of its program number.
            if (length < 9)
                return makeInfo (Info::Unknown);

            return makeInfo (Info::ProgramDataDumpRequest, programNumber (message));

        case 0x40:
            // Less the 7 header bytes and the end byte, 520 leaves 512 packed bytes, which is 448
            // x 8 / 7.
            if (length < 520)
                return makeInfo (Info::Broken);

            return makeInfo (Info::CurrentProgramDataDump, 0, unpackFrom (message, 7, programBlockSize));

        case 0x4C:
            // Two bytes more than the current program's dump, for the program number; the data
            // therefore starts at byte 9.
            if (length < 522)
                return makeInfo (Info::Broken);

            return makeInfo (Info::ProgramDataDump, programNumber (message), unpackFrom (message, 9, programBlockSize));

        case 0x44:
            // 8 bytes up to and including the tuning number plus 384 of data. The number is passed
            // on without a range test.
            if (length < 392)
                return makeInfo (Info::Broken);

            return makeInfo (Info::TuneScaleDataDump, message[7], copy7BitFrom (message, 8, tuneScaleBlockSize));

        case 0x45:
            if (length < 44)
                return makeInfo (Info::Broken);

            return makeInfo (Info::TuneOctDataDump, message[7], copy7BitFrom (message, 8, tuneOctBlockSize));

        case 0x51:
            // 118 less 8 leaves 110 packed bytes for 96: 13 full groups of 7 take 104, and the
            // remaining 5 bytes take 6.
            if (length < 118)
                return makeInfo (Info::Broken);

            return makeInfo (Info::GlobalDataDump, 0, unpackFrom (message, 7, globalDataSize));

        default:
            return makeInfo (Info::Unknown);
    }
}
} // namespace x48061_midi
