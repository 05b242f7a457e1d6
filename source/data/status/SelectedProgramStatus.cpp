#include "data/status/SelectedProgramStatus.h"

namespace ui
{
void SelectedProgramStatus::setSelectedPrograms (const std::vector<int>& programs)
{
    selectedPrograms = programs;
    triggerAsyncUpdate();
}

int SelectedProgramStatus::getSelected (int i) const
{
    if (! juce::isPositiveAndBelow (i, getNumSelected()))
    {
        jassertfalse;
        return -1; // an out-of-range program index, which the library answers with its fallback
    }

    return selectedPrograms[(size_t) i];
}

void SelectedProgramStatus::handleAsyncUpdate()
{
    callListeners ([] (SelectedProgramStatusObserver& observer) { observer.selectedProgramsChanged(); });
}
} // namespace ui
