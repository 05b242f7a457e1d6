#pragma once

#include "data/library/LibraryData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Writes a library container ("tsrnLibD"): one "tsrnLibP" section per
    program, then one "tsrnLibTS" per tune scale and one "tsrnLibTO" per tune
    octave, each holding the complete container of that record. */
class LibraryDataSerializer
{
public:
    explicit LibraryDataSerializer (const LibraryData& library) : library (library) {}

    data::SerializedData serialize() const;

private:
    const LibraryData& library;
};
} // namespace x48061_data
