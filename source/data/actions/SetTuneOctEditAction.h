#pragma once

#include "data/current/CurrentTuneOctData.h"
#include "data/actions/TuningSlotAction.h"

namespace x48061_action
{
/** Takes the entries of the tune octave edit buffer as they are when the
    action is built, and writes them into a library slot and back into the
    edit buffer on perform (so a redo shows the edit again). Undo restores
    the library slot only. */
class SetTuneOctEditAction : public TuningSlotAction<x48061_data::TuneOctData>
{
public:
    explicit SetTuneOctEditAction (int octaveSlot);

    bool perform() override;
    int getSizeInUnits() override { return 128; }

private:
    x48061_data::TuneOctData& getSlot (int slotIndex) override { return getLibrary().getTuneOct (slotIndex); }

    const x48061_data::CurrentTuneOctData::EditBuffer entries;
};
} // namespace x48061_action
