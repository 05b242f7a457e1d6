#pragma once

#include "data/records/TuneScaleInformation.h"
#include "data/records/TuningRecord.h"

namespace x48061_data
{
/** A user tuning scale: for each of the 128 MIDI notes the note it sounds at and
    a fraction. Initially twelve-tone equal temperament: entry k is (k, 0, 0). */
class TuneScaleData : public TuningRecord<128>
{
public:
    data::SerializedData serialize() const override;
    bool deserialize (const data::SerializedData& source) override;
};
} // namespace x48061_data
