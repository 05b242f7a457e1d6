#pragma once

#include <cstdint>
#include <vector>

namespace x48061_midi
{
/** What one incoming System Exclusive message turned out to be: its kind, the
    program or tuning number it carries, and its decoded payload. */
struct AnalyzedInformation
{
    /** The kinds keep fixed values (2 and 14 are not used). */
    enum Kind : int
    {
        Broken = 0,
        Unknown = 1,
        DeviceInquiryReply = 3,
        CurrentProgramDataDumpRequest = 4,
        CurrentProgramDataDump = 5,
        ProgramDataDumpRequest = 6,
        ProgramDataDump = 7,
        GlobalDataDumpRequest = 8,
        GlobalDataDump = 9,
        TuneScaleDataDumpRequest = 10,
        TuneScaleDataDump = 11,
        TuneOctDataDumpRequest = 12,
        TuneOctDataDump = 13,
        Status26 = 15,
        Ack = 16,
        Nak = 17
    };

    int kind = Unknown;
    int number = 0;
    std::vector<uint8_t> data;
};
} // namespace x48061_midi
