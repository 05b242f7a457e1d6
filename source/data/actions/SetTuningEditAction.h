#pragma once

#include "data/actions/TuningSlotAction.h"

namespace x48061_action
{
/** Takes the entries of a tuning edit buffer as they are when the action is
    built, and writes them into a library slot and back into the edit buffer
    on perform (so a redo shows the edit again). Undo restores the library
    slot only. */
template <typename Traits>
class SetTuningEditAction : public TuningSlotAction<Traits>
{
public:
    using Current = typename Traits::Current;

    explicit SetTuningEditAction (int tuningSlot)
        : TuningSlotAction<Traits> (tuningSlot), entries (Current::getInstance().getEditBuffer())
    {
    }

    bool perform() override
    {
        auto& target = this->beginChange();

        for (int i = 0; i < (int) entries.size(); ++i)
            target.setEntry (i, entries[(size_t) i]);

        Current::getInstance().setEditBuffer (entries);
        this->enterStateAfter();
        return true;
    }

    int getSizeInUnits() override { return Traits::editActionSize; }

private:
    const typename Current::EditBuffer entries;
};
} // namespace x48061_action
