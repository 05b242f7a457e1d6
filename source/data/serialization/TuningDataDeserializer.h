#pragma once

#include "data/serialization/SerializedData.h"
#include "data/serialization/TuningContainerFormat.h"

namespace x48061_data
{
/** Reads a user tuning container into a record. */
template <typename Traits>
class TuningDataDeserializer
{
public:
    using Record = typename Traits::Record;

    explicit TuningDataDeserializer (Record& record) : record (record) {}

    /** A data::DeserializeResult: 0 on success, 2 when the container does not
        parse or is not a container of this kind (the record is unchanged), 3
        when its information document cannot be read. */
    int deserialize (const data::SerializedData& source)
    {
        using Format = TuningContainerFormat<Traits>;
        return Format::Container::deserialize (record, source, Format::tags);
    }

private:
    Record& record;
};
} // namespace x48061_data
