#pragma once

#include "data/records/ProgramData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Reads a program container into a record. */
class ProgramDataDeserializer
{
public:
    explicit ProgramDataDeserializer (ProgramData& record) : record (record) {}

    /** A data::DeserializeResult: 0 on success, 2 when the container does not
        parse or is not a program container (the record is unchanged), 3 when
        its information document cannot be read. */
    int deserialize (const data::SerializedData& source);

private:
    ProgramData& record;
};
} // namespace x48061_data
