#pragma once

#include "data/library/Data.h"
#include "data/serialization/SerializableData.h"
#include "data/records/TuneOctInformation.h"
#include "data/records/TuningBlock.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** A user tuning octave: for each pitch class C to B its semitone position
    relative to C of the same octave (7-bit two's complement) and a fraction.
    Assignment copies the block only; copy construction copies both. */
class TuneOctData : public data::Data, public data::SerializableData, public TuningBlock<12>
{
public:
    TuneOctData();
    TuneOctData (const TuneOctData&) = default;
    TuneOctData& operator= (const TuneOctData& other);

    /** Entry i is (i, 0, 0). */
    void initialise();
    static const Block& getInitialBlock();

    data::SerializedData serialize() const override;
    bool deserialize (const data::SerializedData& source) override;

    /** The semitone of an entry read as a signed number: bit 6 is the sign. */
    int getRelativeSemitone (int entry) const noexcept;
    static int relativeSemitoneFromByte (uint8_t byte) noexcept;

    const TuneOctInformation& getInformation() const noexcept { return information; }
    void setInformation (const TuneOctInformation& newInformation) { information = newInformation; }

private:
    TuneOctInformation information;
};
} // namespace x48061_data
