/*
 * Reads and changes the tuning of the program that comes first in the selection. Each method looks
 * that program up anew, so if the selection changes between reading a position and choosing one,
 * the choice goes to the newly selected program.
 */
#include "ui/programlist/ProgramTuningChoice.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/records/ProgramTuning.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/actions/SetProgramDataAction.h"
#include "data/actions/TransactionNames.h"

namespace x48061_ui
{
namespace
{
std::optional<int> firstSelectedProgram()
{
    const auto& selection = ui::SelectedProgramStatus::getInstance();

    if (selection.getNumSelected() == 0)
        return std::nullopt;

    return selection.getSelected (0);
}
} // namespace

std::optional<int> ProgramTuningChoice::getCurrentPosition()
{
    const auto program = firstSelectedProgram();

    if (! program.has_value())
        return std::nullopt;

    return x48061_data::DataCenter::getInstance().getLibrary().getProgram (*program).getProgramTuning();
}

bool ProgramTuningChoice::choose (int listPosition)
{
    const auto program = firstSelectedProgram();

    if (! program.has_value())
        return false;

    // A copy is edited, so the library stays as it is until the action is performed, and the
    // program's other data goes back unchanged with the new code.
    auto changed = x48061_data::DataCenter::getInstance().getLibrary().getProgram (*program);
    changed.setProgramTuningCode (x48061_data::ProgramTuning::codeFromListPosition (listPosition));

    // There is no comparison with the present tuning, so choosing the same position again still
    // performs an action and returns true.
    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteProgramData);
    undoManager.perform (new x48061_action::SetProgramDataAction (*program, changed));
    return true;
}
} // namespace x48061_ui
