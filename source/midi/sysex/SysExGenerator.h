#pragma once

#include "data/records/ProgramData.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace x48061_midi
{
/** Builds the System Exclusive messages sent to the tessarine. A small value
    made afresh for every message; every operation returns a new byte sequence,
    0xF0 to 0xF7. The tessarine's own messages carry 0x30 OR channel in byte 2
    and the model identifier in bytes 4 and 5. */
class SysExGenerator
{
public:
    static constexpr uint8_t manufacturerId = 0x42;
    /** Tuning number of the tessarine's current (edit) tuning. */
    static constexpr int currentTuningNumber = 0x7F;

    /** Takes the model and member identifier configured for the device manager. */
    explicit SysExGenerator (int channel);
    SysExGenerator (int channel, int productId, int memberId);

    /** Universal identity request to all devices: F0 7E 7F 06 01 F7. */
    std::vector<uint8_t> createDeviceInquiry() const;
    /** Device search request F0 42 50 00 e F7, e = output port index AND 0x7F. */
    static std::vector<uint8_t> createDeviceSearchRequest (int outputPortIndex);

    std::vector<uint8_t> createProgramDataDumpRequest (int program) const;
    std::vector<uint8_t> createTuneScaleDataDumpRequest (int tuning) const;
    std::vector<uint8_t> createTuneOctDataDumpRequest (int tuning) const;

    std::vector<uint8_t> createCurrentProgramDataDump (const x48061_data::ProgramData& program) const;
    std::vector<uint8_t> createProgramDataDump (int program, const x48061_data::ProgramData& data) const;
    std::vector<uint8_t> createTuneScaleDataDump (int tuning, const x48061_data::TuneScaleData& scale) const;
    std::vector<uint8_t> createCurrentTuneScaleDataDump (const x48061_data::TuneScaleData& scale) const;
    std::vector<uint8_t> createTuneOctDataDump (int tuning, const x48061_data::TuneOctData& octave) const;
    std::vector<uint8_t> createCurrentTuneOctDataDump (const x48061_data::TuneOctData& octave) const;

    /** Header with the given function code, then the body, then 0xF7. */
    std::vector<uint8_t> createFunctionMessage (uint8_t function, std::span<const uint8_t> body = {}) const;

    int getChannel() const noexcept { return channel; }
    uint8_t getModelHigh() const noexcept { return modelHigh; }
    uint8_t getModelLow() const noexcept { return modelLow; }
    uint8_t getMember() const noexcept { return member; }

private:
    std::vector<uint8_t> createProgramDump (uint8_t function, const int* program, const x48061_data::ProgramData& data) const;
    template <typename Tuning>
    std::vector<uint8_t> createTuningDump (uint8_t function, int tuning, const Tuning& data) const;

    int channel;
    uint8_t modelHigh;
    uint8_t modelLow;
    uint8_t member;
};
} // namespace x48061_midi
