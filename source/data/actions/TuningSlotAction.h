#pragma once

#include "data/actions/LibraryAction.h"

namespace x48061_action
{
/** Base of the actions that change one user tuning slot of the library. The
    slot is backed up at perform; undo assigns the backup, which carries the
    block only, so the slot's information record is never touched. */
template <typename Record>
class TuningSlotAction : public LibraryAction
{
public:
    bool undo() override
    {
        getSlot (slot) = backup;
        returnToStateBefore();
        return true;
    }

protected:
    explicit TuningSlotAction (int slot) : slot (slot) {}

    /** The library record of a slot (the fallback for a wrong slot). */
    virtual Record& getSlot (int slotIndex) = 0;

    /** Backs the slot up, remembers the state before the change and returns the slot. */
    Record& beginChange()
    {
        auto& target = getSlot (slot);
        backup = target;
        rememberStateBefore();
        return target;
    }

    const int slot;

private:
    Record backup;
};
} // namespace x48061_action
