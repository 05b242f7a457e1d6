#include "data/CurrentTuneOctData.h"

#include "data/DataCenter.h"

namespace x48061_data
{
TuneOctData& CurrentTuneOctData::getLibrarySlot (int index)
{
    return DataCenter::getInstance().getLibrary().getTuneOct (index);
}

// Selected slots 0 to 5 name octaves 0 to 5, any other slot octave 0.
int CurrentTuneOctData::getLibraryIndexForSelectedSlot (int selectedSlot) const
{
    return juce::isPositiveAndBelow (selectedSlot, SelectedTuningSlot::numOctaveSlots) ? selectedSlot : 0;
}

void CurrentTuneOctData::transmit (const TuneOctData& octave)
{
    LiveTransmission::transmitCurrentTuneOct (octave);
}
} // namespace x48061_data
