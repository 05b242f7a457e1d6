#pragma once

#include "data/records/ProgramData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Writes a program container ("tsrnProg"): the block in "tsrnPrgD", then the
    information document in "tsrnPrgI". */
class ProgramDataSerializer
{
public:
    explicit ProgramDataSerializer (const ProgramData& record) : record (record) {}

    data::SerializedData serialize() const;

private:
    const ProgramData& record;
};
} // namespace x48061_data
