#pragma once

#include "data/serialization/RecordContainer.h"
#include "data/text/TuningInformationXmlReaderWriter.h"

namespace x48061_data
{
/** The container of a user tuning: its record, its information document class and its tags. */
template <typename Traits>
struct TuningContainerFormat
{
    using Container = RecordContainer<typename Traits::Record, TuningInformationXmlReaderWriter<Traits>>;
    static constexpr typename Container::Tags tags { Traits::containerTag, Traits::dataTag, Traits::informationTag };
};
} // namespace x48061_data
