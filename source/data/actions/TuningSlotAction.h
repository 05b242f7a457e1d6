#pragma once

#include "data/actions/LibraryAction.h"

namespace x48061_action
{
/** Base of the actions that change one user tuning slot of the library. The
    slot is backed up at perform; undo assigns the backup, which carries the
    block only, so the slot's information record is never touched. */
template <typename Traits>
class TuningSlotAction : public LibraryAction
{
public:
    using Record = typename Traits::Record;

    bool undo() override
    {
        getSlot() = backup;
        returnToStateBefore();
        return true;
    }

protected:
    explicit TuningSlotAction (int slot) : slot (slot) {}

    /** Backs the slot up, remembers the state before the change and returns the slot. */
    Record& beginChange()
    {
        auto& target = getSlot();
        backup = target;
        rememberStateBefore();
        return target;
    }

private:
    /** The library record of the slot (the fallback for a wrong slot). */
    Record& getSlot() { return Traits::getLibrarySlot (getLibrary(), slot); }

    const int slot;
    Record backup;
};
} // namespace x48061_action
