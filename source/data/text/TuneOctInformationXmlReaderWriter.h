#pragma once

#include "data/records/TuneOctTraits.h"
#include "data/text/TuningInformationXmlReaderWriter.h"

namespace x48061_data
{
/** The tune octave information document, root "tessarine_TuneOctInformation". */
using TuneOctInformationXmlReaderWriter = TuningInformationXmlReaderWriter<TuneOctTraits>;
} // namespace x48061_data
