/*
 * Applies a cell's edit to one program. Both edits read the program, return false when there is
 * nothing to do, and otherwise begin a transaction and perform one action. The transaction begins
 * after the checks, so a refused edit leaves the undo manager untouched.
 */
#include "ui/programlist/ProgramListEdits.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/records/ProgramTuning.h"
#include "data/actions/SetProgramNameAction.h"
#include "data/actions/SetProgramTuningAction.h"
#include "data/actions/TransactionNames.h"
#include "ui/programlist/ProgramNameInput.h"

namespace x48061_ui
{
namespace
{
x48061_data::ProgramData& program (int programIndex)
{
    return x48061_data::DataCenter::getInstance().getLibrary().getProgram (programIndex);
}
} // namespace

bool ProgramListEdits::rename (int programIndex, const juce::String& typed)
{
    // A copy, not a reference, because the action is handed the program as it was before the edit.
    const auto before = program (programIndex);

    // The text is compared before cleaning, so leaving the editor without a change keeps the name
    // exactly as it is.
    if (typed == before.getName())
        return false;

    const auto cleaned = ProgramNameInput::clean (typed);

    if (! cleaned.has_value())
        return false;

    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteProgramName);
    undoManager.perform (new x48061_action::SetProgramNameAction (programIndex, *cleaned, before));
    return true;
}

bool ProgramListEdits::chooseTuning (int programIndex, int itemId)
{
    const auto before = program (programIndex);
    // Item ids start at 1, as a combo box keeps 0 for no choice, and list positions start at 0: id
    // 35 is position 34.
    const auto code = x48061_data::ProgramTuning::codeFromListPosition (itemId - 1);

    if (code == before.getProgramTuningCode())
        return false;

    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteProgramTuning);
    undoManager.perform (new x48061_action::SetProgramTuningAction (programIndex, code, before));
    return true;
}

int ProgramListEdits::getTuningItemId (int programIndex)
{
    return program (programIndex).getProgramTuning() + 1;
}
} // namespace x48061_ui
