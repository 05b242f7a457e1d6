#include "data/CurrentTuneScaleData.h"

#include "data/DataCenter.h"

namespace x48061_data
{
TuneScaleData& CurrentTuneScaleData::getLibrarySlot (int index)
{
    return DataCenter::getInstance().getLibrary().getTuneScale (index);
}

// Selected slots 6 to 11 name scales 0 to 5, lower slots scale 0; higher
// slots reach the fallback scale with a diagnostic line.
int CurrentTuneScaleData::getLibraryIndexForSelectedSlot (int selectedSlot) const
{
    return selectedSlot < SelectedTuningSlot::firstScaleSlot ? 0 : selectedSlot - SelectedTuningSlot::firstScaleSlot;
}

void CurrentTuneScaleData::transmit (const TuneScaleData& scale)
{
    LiveTransmission::transmitCurrentTuneScale (scale);
}
} // namespace x48061_data
