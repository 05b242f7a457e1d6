#pragma once

#include "data/records/TuneOctData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Writes a tune octave container ("tsrnTunO"): the block in "tsrnTunOD", then the
    information document in "tsrnTunOI". */
class TuneOctDataSerializer
{
public:
    explicit TuneOctDataSerializer (const TuneOctData& record) : record (record) {}

    data::SerializedData serialize() const;

private:
    const TuneOctData& record;
};
} // namespace x48061_data
