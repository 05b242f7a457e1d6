#pragma once

#include "data/text/ProgramInformationXmlReaderWriter.h"
#include "data/records/ProgramData.h"
#include "data/serialization/RecordContainer.h"

namespace x48061_data
{
/** The tags of the program container. */
struct ProgramContainerFormat
{
    using Container = RecordContainer<ProgramData, ProgramInformationXmlReaderWriter>;
    static constexpr Container::Tags tags { "tsrnProg", "tsrnPrgD", "tsrnPrgI" };
};
} // namespace x48061_data
