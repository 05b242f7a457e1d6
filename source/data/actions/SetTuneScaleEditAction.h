#pragma once

#include "data/current/CurrentTuneScaleData.h"
#include "data/actions/TuningSlotAction.h"

namespace x48061_action
{
/** Takes the entries of the tune scale edit buffer as they are when the
    action is built, and writes them into a library slot and back into the
    edit buffer on perform (so a redo shows the edit again). Undo restores
    the library slot only. */
class SetTuneScaleEditAction : public TuningSlotAction<x48061_data::TuneScaleData>
{
public:
    explicit SetTuneScaleEditAction (int scaleSlot);

    bool perform() override;
    int getSizeInUnits() override { return 820; }

private:
    x48061_data::TuneScaleData& getSlot (int slotIndex) override { return getLibrary().getTuneScale (slotIndex); }

    const x48061_data::CurrentTuneScaleData::EditBuffer entries;
};
} // namespace x48061_action
