#pragma once

#include "data/text/TuneScaleInformationXmlReaderWriter.h"
#include "data/records/TuneScaleData.h"
#include "data/serialization/RecordContainer.h"

namespace x48061_data
{
/** The tags of the tune scale container. */
struct TuneScaleContainerFormat
{
    using Container = RecordContainer<TuneScaleData, TuneScaleInformationXmlReaderWriter>;
    static constexpr Container::Tags tags { "tsrnTunS", "tsrnTunSD", "tsrnTunSI" };
};
} // namespace x48061_data
