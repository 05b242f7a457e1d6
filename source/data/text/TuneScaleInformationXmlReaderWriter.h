#pragma once

#include "data/records/TuneScaleTraits.h"
#include "data/text/TuningInformationXmlReaderWriter.h"

namespace x48061_data
{
/** The tune scale information document, root "tessarine_TuneScaleInformation". */
using TuneScaleInformationXmlReaderWriter = TuningInformationXmlReaderWriter<TuneScaleTraits>;
} // namespace x48061_data
