#pragma once

#include "data/actions/TuningSlotAction.h"

namespace x48061_action
{
/** Replaces the block of a library tuning with a given one (loading a file,
    receiving from the synthesizer); the slot's information stays. */
template <typename Traits>
class SetTuningDataAction : public TuningSlotAction<Traits>
{
public:
    using Record = typename Traits::Record;

    SetTuningDataAction (int tuningSlot, const Record& newRecord)
        : TuningSlotAction<Traits> (tuningSlot), newRecord (newRecord)
    {
    }

    bool perform() override
    {
        this->beginChange() = newRecord;
        this->enterStateAfter();
        return true;
    }

    int getSizeInUnits() override { return Traits::dataActionSize; }

private:
    const Record newRecord;
};
} // namespace x48061_action
