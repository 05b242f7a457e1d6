#pragma once

#include "data/actions/LibraryAction.h"

namespace x48061_action
{
/** Base of the actions that change one library program. Undo puts back the
    program kept in programToRestore: a backup taken at perform, or the copy
    the caller gave at construction. */
class ProgramSlotAction : public LibraryAction
{
public:
    bool undo() override;

protected:
    explicit ProgramSlotAction (int programIndex) : programIndex (programIndex) {}
    ProgramSlotAction (int programIndex, const x48061_data::ProgramData& programBefore)
        : programIndex (programIndex), programToRestore (programBefore)
    {
    }

    /** The target program after remembering the state before the change. */
    x48061_data::ProgramData& beginChange();
    /** As beginChange(), also backing the program up for undo. */
    x48061_data::ProgramData& beginChangeWithBackup();

    const int programIndex;

private:
    x48061_data::ProgramData programToRestore;
};
} // namespace x48061_action
