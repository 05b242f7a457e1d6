#include "data/records/TuningEntry.h"

#include <algorithm>

namespace x48061_data
{
void TuningEntry::setFraction (int fraction) noexcept
{
    fraction = std::clamp (fraction, 0, maxFraction);
    fractionHigh = (uint8_t) ((fraction >> 7) & 0x7F);
    fractionLow = (uint8_t) (fraction & 0x7F);
}

int TuningEntry::fractionFromCents (int cents) noexcept
{
    return std::clamp ((cents * 16384 + 50) / 100, 0, maxFraction);
}
} // namespace x48061_data
