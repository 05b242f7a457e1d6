#pragma once

#include "data/records/TuneScaleData.h"
#include "data/actions/TuningSlotAction.h"

namespace x48061_action
{
/** Replaces the block of a library tune scale with a given one (loading a
    file, receiving from the synthesizer); the slot's information stays. */
class SetTuneScaleDataAction : public TuningSlotAction<x48061_data::TuneScaleData>
{
public:
    SetTuneScaleDataAction (int scaleSlot, const x48061_data::TuneScaleData& newScale)
        : TuningSlotAction (scaleSlot), newScale (newScale)
    {
    }

    bool perform() override;
    int getSizeInUnits() override { return 868; }

private:
    x48061_data::TuneScaleData& getSlot (int slotIndex) override { return getLibrary().getTuneScale (slotIndex); }

    const x48061_data::TuneScaleData newScale;
};
} // namespace x48061_action
