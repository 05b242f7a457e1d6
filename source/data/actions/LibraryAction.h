#pragma once

#include "data/status/DataEditStatus.h"
#include "data/library/LibraryData.h"

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

namespace x48061_action
{
/** Base of the undoable changes of the library. Each action knows the
    library's state before and after it (DataEditStatus), so that undo and
    redo take the library back to the state it left, and the library counts
    as unmodified exactly when that is the state of the last save. */
class LibraryAction : public juce::UndoableAction
{
protected:
    static x48061_data::LibraryData& getLibrary();

    /** Remembers the state before the change. */
    void rememberStateBefore();
    /** The library is now in the state after this change (the same one at
        every redo). */
    void enterStateAfter();
    /** The library is back in the state before the change. */
    void returnToStateBefore() const;

private:
    application::DataEditStatus::StateId stateBefore = 0;
    std::optional<application::DataEditStatus::StateId> stateAfter;
};
} // namespace x48061_action
