#pragma once

#include "data/TuneOctInformationXmlReaderWriter.h"
#include "data/TuneOctData.h"
#include "data/RecordContainer.h"

namespace x48061_data
{
/** The tags of the tune octave container. */
struct TuneOctContainerFormat
{
    using Container = RecordContainer<TuneOctData, TuneOctInformationXmlReaderWriter>;
    static constexpr Container::Tags tags { "tsrnTunO", "tsrnTunOD", "tsrnTunOI" };
};
} // namespace x48061_data
