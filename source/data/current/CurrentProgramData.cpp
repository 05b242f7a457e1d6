/*
 * Tracks which program is current by mode and indices, and looks the record up on each request
 * instead of keeping a pointer. Choosing a program updates these fields first, then transmits the
 * record and schedules an asynchronous observer call. Undo and redo arrive through the change
 * listener and only refresh the observers.
 */
#include "data/current/CurrentProgramData.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/current/LiveTransmission.h"
#include "data/status/SelectedProgramStatus.h"

namespace x48061_data
{
CurrentProgramData::CurrentProgramData()
{
    const auto& selection = ui::SelectedProgramStatus::getInstance();

    // With no program or several selected, the mode stays none. The fields are set directly, so
    // construction neither sends nor notifies.
    if (selection.getNumSelected() == 1)
    {
        mode = Mode::libraryProgram;
        programIndex = selection.getSelected (0);
    }

    // Registered whatever the start, so that a library program made current
    // later also follows undo and redo.
    application::ApplicationUndoManager::getInstance().addChangeListener (this);
}

CurrentProgramData::~CurrentProgramData()
{
    // A callback still queued must not reach a partly destroyed object.
    cancelPendingUpdate();

    // At shutdown the undo manager may already be gone, and asking for it in the usual way could
    // create it again.
    if (auto* undoManager = application::ApplicationUndoManager::getInstanceWithoutCreating())
        undoManager->removeChangeListener (this);
}

void CurrentProgramData::selectLibraryProgram (int index)
{
    // Choosing the same program again returns early, so it is not sent a second time.
    if (mode == Mode::libraryProgram && programIndex == index)
        return;

    mode = Mode::libraryProgram;
    programIndex = index;
    presetIndex = -1;
    notifyCurrentProgram();
}

void CurrentProgramData::selectPresetProgram (int newPresetIndex, int newProgramIndex)
{
    if (mode == Mode::presetProgram && presetIndex == newPresetIndex && programIndex == newProgramIndex)
        return;

    mode = Mode::presetProgram;
    presetIndex = newPresetIndex;
    programIndex = newProgramIndex;
    notifyCurrentProgram();

    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({});
}

void CurrentProgramData::clearSelection()
{
    if (mode == Mode::none)
        return;

    mode = Mode::none;
    programIndex = -1;
    presetIndex = -1;
    // Triggers the update directly, as there is no program to send.
    triggerAsyncUpdate();
}

ProgramData& CurrentProgramData::getCurrentProgram()
{
    auto& dataCenter = DataCenter::getInstance();

    if (mode == Mode::libraryProgram)
        return dataCenter.getLibrary().getProgram (programIndex);

    if (mode == Mode::presetProgram)
    {
        auto& presets = dataCenter.getPresetLibrary();

        // An index past the installed packs falls through to the fallback: with 3 packs,
        // presetIndex 3 is refused.
        if (presetIndex < presets.getNumPresets() && programIndex < PresetData::numPrograms)
            return presets.getPreset (presetIndex).getProgram (programIndex);
    }

    // Callers get a writable reference in every mode; what they write here reaches neither the
    // library nor a preset.
    return fallbackProgram;
}

void CurrentProgramData::notifyCurrentProgram()
{
    // The observers are notified below even when sending is skipped.
    if (mode != Mode::none && ! LiveTransmission::isCommunicating())
        LiveTransmission::transmitCurrentProgram (getCurrentProgram());

    triggerAsyncUpdate();
}

void CurrentProgramData::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (mode == Mode::libraryProgram)
        triggerAsyncUpdate();
}

// Triggers that arrive before this runs are merged into one call, so observers must read the
// current state and not count changes.
void CurrentProgramData::handleAsyncUpdate()
{
    callListeners ([] (CurrentProgramDataObserver& observer) { observer.currentProgramChanged(); });
}
} // namespace x48061_data
