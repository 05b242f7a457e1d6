/*
 * Turns the list's selection into the current program and its drops into undoable slot writes. The
 * selection methods read the shared selected-program status, so that must be set before they run.
 * Each drag method begins one transaction and then sends its writes through setProgram(), which
 * groups them into a single undo step.
 */
#include "ui/programlist/ProgramListController.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/records/IndexDiagnostics.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/actions/SetProgramDataAction.h"
#include "data/actions/TransactionNames.h"
#include "ui/drag/PresetDataDragItem.h"

namespace x48061_ui
{
namespace
{
x48061_data::LibraryData& library()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

application::ApplicationUndoManager& undoManager()
{
    return application::ApplicationUndoManager::getInstance();
}

// Joins the transaction that is open, so the caller has to begin one first.
void setProgram (int slot, const x48061_data::ProgramData& program)
{
    undoManager().perform (new x48061_action::SetProgramDataAction (slot, program));
}
} // namespace

void ProgramListController::selectionChanged()
{
    const auto& selection = ui::SelectedProgramStatus::getInstance();
    auto& current = x48061_data::CurrentProgramData::getInstance();

    if (selection.getNumSelected() == 1)
        current.selectLibraryProgram (selection.getSelected (0));
    else
        current.clearSelection();
}

void ProgramListController::reselectCurrentProgram()
{
    const auto& selection = ui::SelectedProgramStatus::getInstance();
    auto& current = x48061_data::CurrentProgramData::getInstance();

    // Clearing first means that the selection below is a change even for the program that was
    // already current.
    current.clearSelection();

    if (selection.getNumSelected() == 1)
        current.selectLibraryProgram (selection.getSelected (0));
}

void ProgramListController::dragInsert (const std::vector<int>& newOrder)
{
    undoManager().beginNewTransaction (x48061_action::TransactionNames::dragInsert);
    // The writes below change the library they would otherwise read from. With newOrder {1, 0},
    // slot 0 gets program 1, and slot 1 then needs the old program 0, which only this copy still
    // holds.
    const x48061_data::LibraryData before (library());

    // Slots that keep their program get no action: {0, 2, 1} writes slots 1 and 2 only.
    for (int slot = 0; slot < (int) newOrder.size(); ++slot)
        if (newOrder[(size_t) slot] != slot)
            setProgram (slot, before.getProgram (newOrder[(size_t) slot]));
}

void ProgramListController::dragCopy (const std::map<int, int>& map)
{
    undoManager().beginNewTransaction (x48061_action::TransactionNames::dragCopy);
    // A slot can be a source and a destination at once. With 1 from 0 and 2 from 1, slot 1 is
    // written first, and slot 2 must still get the old program 1.
    const x48061_data::LibraryData before (library());

    // LibraryData::getProgram reports a source outside 0..99 and gives the
    // fallback program.
    for (const auto& [destination, source] : map)
        setProgram (destination, before.getProgram (source));
}

void ProgramListController::dragCopyPreset (const std::map<int, std::uint16_t>& map)
{
    undoManager().beginNewTransaction (x48061_action::TransactionNames::dragCopyPreset);
    auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();

    for (const auto& [destination, code] : map)
    {
        const auto& pack = presets.getPreset (ui::PresetDataDragItem::getPackIndex (code));
        setProgram (destination, pack.getProgram (ui::PresetDataDragItem::getProgramIndex (code)));
    }
}
} // namespace x48061_ui
