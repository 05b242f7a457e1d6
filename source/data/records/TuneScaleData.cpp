#include "data/records/TuneScaleData.h"

#include "data/serialization/TuneScaleDataDeserializer.h"
#include "data/serialization/TuneScaleDataSerializer.h"

namespace x48061_data
{
data::SerializedData TuneScaleData::serialize() const
{
    return TuneScaleDataSerializer (*this).serialize();
}

bool TuneScaleData::deserialize (const data::SerializedData& source)
{
    return TuneScaleDataDeserializer (*this).deserialize (source) == 0;
}
} // namespace x48061_data
