#pragma once

#include <cstdint>

namespace file
{
/** The constants of the zip subset that the archives of this system use. */
struct ZipFormat
{
    static constexpr uint32_t localHeaderSignature = 0x04034B50;
    static constexpr uint32_t directoryHeaderSignature = 0x02014B50;
    static constexpr uint32_t endRecordSignature = 0x06054B50;

    static constexpr int localHeaderSize = 30;
    static constexpr int directoryHeaderSize = 46;
    static constexpr int endRecordSize = 22;

    static constexpr uint16_t versionMadeBy = 20;
    static constexpr uint16_t versionNeeded = 10;
    static constexpr uint16_t methodStored = 0;
    static constexpr uint16_t methodDeflated = 8;

    /** 1 January 2013, 00:00:00 in the packed form of the format. */
    static constexpr uint16_t fixedTime = 0x0000;
    static constexpr uint16_t fixedDate = ((2013 - 1980) << 9) | (1 << 5) | 1;
    static_assert (fixedDate == 0x4221);
};
} // namespace file
