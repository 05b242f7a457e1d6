#pragma once

#include "data/records/TuningEntry.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace x48061_data
{
/** The block of a user tuning: EntryCount tuning entries of 3 bytes, every byte
    7-bit. Readers and writers of single bytes mask them to 7 bits. */
template <int EntryCount>
class TuningBlock
{
public:
    static constexpr int numEntries = EntryCount;
    static constexpr int blockSize = EntryCount * TuningEntry::size;

    using Block = std::array<uint8_t, blockSize>;

    /** Copies min(length, block size) bytes and fills the rest with zero. */
    void setBlock (const void* bytes, size_t length)
    {
        const auto count = std::min (length, (size_t) blockSize);

        if (count > 0)
            std::memcpy (block.data(), bytes, count);

        std::fill (block.begin() + (std::ptrdiff_t) count, block.end(), uint8_t { 0 });
    }

    const Block& getBlock() const noexcept { return block; }

    uint8_t getSemitone (int entry) const noexcept { return byteAt (entry, 0); }
    uint8_t getFractionHigh (int entry) const noexcept { return byteAt (entry, 1); }
    uint8_t getFractionLow (int entry) const noexcept { return byteAt (entry, 2); }

    void setSemitone (int entry, int value) noexcept { setByteAt (entry, 0, value); }
    void setFractionHigh (int entry, int value) noexcept { setByteAt (entry, 1, value); }
    void setFractionLow (int entry, int value) noexcept { setByteAt (entry, 2, value); }

    TuningEntry getEntry (int entry) const noexcept
    {
        return { getSemitone (entry), getFractionHigh (entry), getFractionLow (entry) };
    }

    void setEntry (int entry, const TuningEntry& value) noexcept
    {
        setSemitone (entry, value.semitone);
        setFractionHigh (entry, value.fractionHigh);
        setFractionLow (entry, value.fractionLow);
    }

protected:
    TuningBlock() = default;
    explicit TuningBlock (const Block& initial) : block (initial) {}

    Block block {};

private:
    static bool isValidEntry (int entry) noexcept { return entry >= 0 && entry < EntryCount; }

    uint8_t byteAt (int entry, int byte) const noexcept
    {
        jassert (isValidEntry (entry));
        return isValidEntry (entry) ? (uint8_t) (block[(size_t) (entry * 3 + byte)] & 0x7F) : uint8_t { 0 };
    }

    void setByteAt (int entry, int byte, int value) noexcept
    {
        jassert (isValidEntry (entry));

        if (isValidEntry (entry))
            block[(size_t) (entry * 3 + byte)] = (uint8_t) (value & 0x7F);
    }
};
} // namespace x48061_data
