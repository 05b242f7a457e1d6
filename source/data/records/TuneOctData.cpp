#include "data/records/TuneOctData.h"

#include "data/serialization/TuneOctDataDeserializer.h"
#include "data/serialization/TuneOctDataSerializer.h"

namespace x48061_data
{
int TuneOctData::getRelativeSemitone (int entry) const noexcept
{
    return relativeSemitoneFromByte (getSemitone (entry));
}

int TuneOctData::relativeSemitoneFromByte (uint8_t byte) noexcept
{
    const int value = byte & 0x7F;
    return (value & 0x40) != 0 ? value - 128 : value;
}

data::SerializedData TuneOctData::serialize() const
{
    return TuneOctDataSerializer (*this).serialize();
}

bool TuneOctData::deserialize (const data::SerializedData& source)
{
    return TuneOctDataDeserializer (*this).deserialize (source) == 0;
}
} // namespace x48061_data
