/*
 * Carries out an edit of one program cell. Each edit copies the program as it is, returns false if
 * there is nothing to change, and otherwise opens a transaction with a single action in it. The
 * action also receives the copy of the earlier state.
 */
#include "ui/ProgramListEdits.h"

#include "data/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "data/ProgramTuning.h"
#include "data/SetProgramNameAction.h"
#include "data/SetProgramTuningAction.h"
#include "data/TransactionNames.h"
#include "ui/ProgramNameInput.h"

namespace x48061_ui
{
namespace
{
// The reference leads into the live library; the edits copy from it before they change anything.
x48061_data::ProgramData& program (int programIndex)
{
    return x48061_data::DataCenter::getInstance().getLibrary().getProgram (programIndex);
}
} // namespace

bool ProgramListEdits::rename (int programIndex, const juce::String& typed)
{
    const auto before = program (programIndex);

    // The raw text is compared, before cleaning, so confirming an unchanged name adds no undo step
    // even if cleaning would alter that name.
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
    // Item ids are list positions plus 1, because a JUCE combo box keeps id 0 for no choice. Id 1
    // is position 0.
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
