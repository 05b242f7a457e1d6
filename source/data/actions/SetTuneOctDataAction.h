#pragma once

#include "data/records/TuneOctData.h"
#include "data/actions/TuningSlotAction.h"

namespace x48061_action
{
/** Replaces the block of a library tune octave with a given one (loading a
    file, receiving from the synthesizer); the slot's information stays. */
class SetTuneOctDataAction : public TuningSlotAction<x48061_data::TuneOctData>
{
public:
    SetTuneOctDataAction (int octaveSlot, const x48061_data::TuneOctData& newOct)
        : TuningSlotAction (octaveSlot), newOct (newOct)
    {
    }

    bool perform() override;
    int getSizeInUnits() override { return 180; }

private:
    x48061_data::TuneOctData& getSlot (int slotIndex) override { return getLibrary().getTuneOct (slotIndex); }

    const x48061_data::TuneOctData newOct;
};
} // namespace x48061_action
