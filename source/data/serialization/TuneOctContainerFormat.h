#pragma once

#include "data/text/TuneOctInformationXmlReaderWriter.h"
#include "data/records/TuneOctData.h"
#include "data/serialization/RecordContainer.h"

namespace x48061_data
{
/** The tags of the tune octave container. */
struct TuneOctContainerFormat
{
    using Container = RecordContainer<TuneOctData, TuneOctInformationXmlReaderWriter>;
    static constexpr Container::Tags tags { "tsrnTunO", "tsrnTunOD", "tsrnTunOI" };
};
} // namespace x48061_data
