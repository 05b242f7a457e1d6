#include "data/records/TuneScaleData.h"

#include "data/serialization/TuneScaleDataDeserializer.h"
#include "data/serialization/TuneScaleDataSerializer.h"

namespace x48061_data
{
namespace
{
TuneScaleData::Block makeInitialBlock()
{
    TuneScaleData::Block initial {};

    for (int note = 0; note < TuneScaleData::numEntries; ++note)
        initial[(size_t) (note * 3)] = (uint8_t) note;

    return initial;
}
} // namespace

const TuneScaleData::Block& TuneScaleData::getInitialBlock()
{
    static const Block initial = makeInitialBlock();
    return initial;
}

TuneScaleData::TuneScaleData() : TuningBlock (getInitialBlock())
{
}

TuneScaleData& TuneScaleData::operator= (const TuneScaleData& other)
{
    block = other.block;
    return *this;
}

void TuneScaleData::initialise()
{
    block = getInitialBlock();
}

data::SerializedData TuneScaleData::serialize() const
{
    return TuneScaleDataSerializer (*this).serialize();
}

bool TuneScaleData::deserialize (const data::SerializedData& source)
{
    return TuneScaleDataDeserializer (*this).deserialize (source) == 0;
}
} // namespace x48061_data
