#pragma once

#include "data/library/LibraryData.h"
#include "data/serialization/SerializedData.h"

namespace x48061_data
{
/** Reads a library container into a library. */
class LibraryDataDeserializer
{
public:
    explicit LibraryDataDeserializer (LibraryData& library) : library (library) {}

    /** A data::DeserializeResult: 2 leaves the library unchanged; otherwise the
        library is initialised first and 3 means a nested record failed (the
        records before it have been read). */
    int deserialize (const data::SerializedData& source);

private:
    LibraryData& library;
};
} // namespace x48061_data
