#pragma once

#include "data/records/TuneOctInformation.h"
#include "data/records/TuningRecord.h"

namespace x48061_data
{
/** A user tuning octave: for each pitch class C to B its semitone position
    relative to C of the same octave (7-bit two's complement) and a fraction.
    Initially entry i is (i, 0, 0). */
class TuneOctData : public TuningRecord<12>
{
public:
    data::SerializedData serialize() const override;
    bool deserialize (const data::SerializedData& source) override;

    /** The semitone of an entry read as a signed number: bit 6 is the sign. */
    int getRelativeSemitone (int entry) const noexcept;
    static int relativeSemitoneFromByte (uint8_t byte) noexcept;
};
} // namespace x48061_data
