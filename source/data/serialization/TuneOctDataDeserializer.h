#pragma once

#include "data/records/TuneOctData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Reads a tune octave container into a record. */
class TuneOctDataDeserializer
{
public:
    explicit TuneOctDataDeserializer (TuneOctData& record) : record (record) {}

    /** A data::DeserializeResult: 0 on success, 2 when the container does not
        parse or is not a tune octave container (the record is unchanged), 3 when
        its information document cannot be read. */
    int deserialize (const data::SerializedData& source);

private:
    TuneOctData& record;
};
} // namespace x48061_data
