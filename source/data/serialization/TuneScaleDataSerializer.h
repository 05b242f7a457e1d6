#pragma once

#include "data/records/TuneScaleData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Writes a tune scale container ("tsrnTunS"): the block in "tsrnTunSD", then the
    information document in "tsrnTunSI". */
class TuneScaleDataSerializer
{
public:
    explicit TuneScaleDataSerializer (const TuneScaleData& record) : record (record) {}

    data::SerializedData serialize() const;

private:
    const TuneScaleData& record;
};
} // namespace x48061_data
