#pragma once

#include "data/records/TuneScaleData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Reads a tune scale container into a record. */
class TuneScaleDataDeserializer
{
public:
    explicit TuneScaleDataDeserializer (TuneScaleData& record) : record (record) {}

    /** A data::DeserializeResult: 0 on success, 2 when the container does not
        parse or is not a tune scale container (the record is unchanged), 3 when
        its information document cannot be read. */
    int deserialize (const data::SerializedData& source);

private:
    TuneScaleData& record;
};
} // namespace x48061_data
