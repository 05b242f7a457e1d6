#pragma once

#include "data/serialization/SerializedData.h"
#include "data/serialization/TuningContainerFormat.h"

namespace x48061_data
{
/** Writes a user tuning container: the block in the data section, then the
    information document in the information section. */
template <typename Traits>
class TuningDataSerializer
{
public:
    using Record = typename Traits::Record;

    explicit TuningDataSerializer (const Record& record) : record (record) {}

    data::SerializedData serialize() const
    {
        using Format = TuningContainerFormat<Traits>;
        return Format::Container::serialize (record, Format::tags);
    }

private:
    const Record& record;
};
} // namespace x48061_data
