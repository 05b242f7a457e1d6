/*
 * Builds the messages sent to the synthesizer. Apart from the device inquiry and the search
 * request, they all end in createFunctionMessage, which puts the header with channel and model
 * before a body and the end byte after it. Program data is packed on the way by createProgramDump,
 * while createTuningDump copies tuning data through copy7Bit. The byte positions match those
 * MidiMessageAnalyzer reads.
 */
#include "midi/sysex/SysExGenerator.h"

#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/sysex/SysExPacking.h"

namespace x48061_midi
{
namespace
{
constexpr uint8_t sysExStart = 0xF0;
constexpr uint8_t sysExEnd = 0xF7;

// Splits a number into 7-bit halves, since data bytes must stay below 0x80: 133 becomes 0x05 and
// 0x01.
uint8_t programLow (int program) noexcept { return (uint8_t) (program & 0x7F); }
uint8_t programHigh (int program) noexcept { return (uint8_t) ((program >> 7) & 0x7F); }
} // namespace

SysExGenerator::SysExGenerator (int channelToUse)
    : SysExGenerator (channelToUse, midi::DeviceIdentifiers::getProductId(), midi::DeviceIdentifiers::getMemberId())
{
}

SysExGenerator::SysExGenerator (int channelToUse, int productId, int memberId)
    : channel (channelToUse),
      modelHigh ((uint8_t) ((productId >> 8) & 0x7F)),
      modelLow ((uint8_t) (productId & 0x7F)),
      member ((uint8_t) (memberId & 0x7F))
{
}

std::vector<uint8_t> SysExGenerator::createDeviceInquiry() const
{
    // 0x7F in the channel place addresses every device, so neither channel nor model is needed and
    // an unknown device can answer.
    return { sysExStart, 0x7E, 0x7F, 0x06, 0x01, sysExEnd };
}

std::vector<uint8_t> SysExGenerator::createDeviceSearchRequest (int outputPortIndex)
{
    // The port index travels with the request, and SearchReplyCheck reads it back from the reply
    // to tell which output reached the device. Only 7 bits fit, so indexes above 127 would wrap.
    return { sysExStart, manufacturerId, 0x50, 0x00, (uint8_t) (outputPortIndex & 0x7F), sysExEnd };
}

// The body goes out unchanged and must hold only values below 0x80, as a higher byte would count
// as a status byte within the message. A body of 2 bytes makes a message of 7 + 2 + 1 = 10.
std::vector<uint8_t> SysExGenerator::createFunctionMessage (uint8_t function, std::span<const uint8_t> body) const
{
    // Built from the header list rather than inserted into an empty vector:
    // GCC 12's optimiser reports a false overflow for the latter.
    std::vector<uint8_t> message { sysExStart, manufacturerId, (uint8_t) (0x30 | (channel & 0x0F)), 0x00,
                                   modelHigh, modelLow, function };
    message.reserve (message.size() + body.size() + 1);
    message.insert (message.end(), body.begin(), body.end());
    message.push_back (sysExEnd);
    return message;
}

std::vector<uint8_t> SysExGenerator::createProgramDataDumpRequest (int program) const
{
    const uint8_t body[] = { programLow (program), programHigh (program) };
    return createFunctionMessage (0x1C, body);
}

std::vector<uint8_t> SysExGenerator::createTuneScaleDataDumpRequest (int tuning) const
{
    const uint8_t body[] = { (uint8_t) (tuning & 0x7F) };
    return createFunctionMessage (0x14, body);
}

std::vector<uint8_t> SysExGenerator::createTuneOctDataDumpRequest (int tuning) const
{
    const uint8_t body[] = { (uint8_t) (tuning & 0x7F) };
    return createFunctionMessage (0x15, body);
}

// A null program means the edit buffer, whose dump carries no number. The packed data then starts
// at byte 7 of the message, otherwise at byte 9.
std::vector<uint8_t> SysExGenerator::createProgramDump (uint8_t function, const int* program,
                                                        const x48061_data::ProgramData& data) const
{
    const auto& block = data.getBlock();
    std::vector<uint8_t> body;
    body.reserve (2 + getPackedSize (block.size()));

    if (program != nullptr)
        body.insert (body.end(), { programLow (*program), programHigh (*program) });

    // Remembers where the number ends, 0 or 2, before the body grows. The write address is formed
    // after the resize, because growing a vector may move its contents.
    const auto packedStart = body.size();
    body.resize (packedStart + getPackedSize (block.size()));
    pack (body.data() + packedStart, block.data(), block.size());
    return createFunctionMessage (function, body);
}

std::vector<uint8_t> SysExGenerator::createCurrentProgramDataDump (const x48061_data::ProgramData& program) const
{
    return createProgramDump (0x40, nullptr, program);
}

std::vector<uint8_t> SysExGenerator::createProgramDataDump (int program, const x48061_data::ProgramData& data) const
{
    return createProgramDump (0x4C, &program, data);
}

// Serves scales and octaves alike, as it needs only a getBlock with data and size. The number
// takes one byte, so the data begins at byte 8 of the message.
template <typename Tuning>
std::vector<uint8_t> SysExGenerator::createTuningDump (uint8_t function, int tuning, const Tuning& data) const
{
    const auto& block = data.getBlock();
    std::vector<uint8_t> body (1 + block.size());
    body[0] = (uint8_t) (tuning & 0x7F);
    copy7Bit (body.data() + 1, block.data(), block.size());
    return createFunctionMessage (function, body);
}

std::vector<uint8_t> SysExGenerator::createTuneScaleDataDump (int tuning, const x48061_data::TuneScaleData& scale) const
{
    return createTuningDump (0x44, tuning, scale);
}

std::vector<uint8_t> SysExGenerator::createCurrentTuneScaleDataDump (const x48061_data::TuneScaleData& scale) const
{
    // Uses the same function code as a stored scale; only the number byte sends it to the edit
    // buffer.
    return createTuningDump (0x44, currentTuningNumber, scale);
}

std::vector<uint8_t> SysExGenerator::createTuneOctDataDump (int tuning, const x48061_data::TuneOctData& octave) const
{
    return createTuningDump (0x45, tuning, octave);
}

std::vector<uint8_t> SysExGenerator::createCurrentTuneOctDataDump (const x48061_data::TuneOctData& octave) const
{
    return createTuningDump (0x45, currentTuningNumber, octave);
}
} // namespace x48061_midi
