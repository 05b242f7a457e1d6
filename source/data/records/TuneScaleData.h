#pragma once

#include "data/library/Data.h"
#include "data/serialization/SerializableData.h"
#include "data/records/TuneScaleInformation.h"
#include "data/records/TuningBlock.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** A user tuning scale: for each of the 128 MIDI notes the note it sounds at and
    a fraction. Assignment copies the block only, so information records stay
    with their slot; copy construction copies both. */
class TuneScaleData : public data::Data, public data::SerializableData, public TuningBlock<128>
{
public:
    TuneScaleData();
    TuneScaleData (const TuneScaleData&) = default;
    TuneScaleData& operator= (const TuneScaleData& other);

    /** Twelve-tone equal temperament: entry k is (k, 0, 0). */
    void initialise();
    static const Block& getInitialBlock();

    data::SerializedData serialize() const override;
    bool deserialize (const data::SerializedData& source) override;

    const TuneScaleInformation& getInformation() const noexcept { return information; }
    void setInformation (const TuneScaleInformation& newInformation) { information = newInformation; }

private:
    TuneScaleInformation information;
};
} // namespace x48061_data
