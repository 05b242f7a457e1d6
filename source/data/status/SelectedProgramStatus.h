#pragma once

#include "data/library/ListenerHolder.h"
#include "data/status/SelectedProgramStatusObserver.h"
#include "data/library/Singleton.h"

#include <juce_events/juce_events.h>

#include <vector>

namespace ui
{
/** The programs selected in the program list, in selection order. The
    clipboard, the program tuning dialog and the synthesizer commands act on
    them. Starts with program 0 selected. */
class SelectedProgramStatus : public Singleton<SelectedProgramStatus>,
                              public ListenerHolder<SelectedProgramStatusObserver>,
                              private juce::AsyncUpdater
{
public:
    /** Stores the list, even an equal one, and notifies asynchronously. */
    void setSelectedPrograms (const std::vector<int>& programs);
    const std::vector<int>& getSelectedPrograms() const noexcept { return selectedPrograms; }

    int getNumSelected() const noexcept { return (int) selectedPrograms.size(); }
    /** The i-th selected program; i must be below getNumSelected() (otherwise -1). */
    int getSelected (int i) const;

private:
    friend class Singleton<SelectedProgramStatus>;
    SelectedProgramStatus() = default;
    ~SelectedProgramStatus() override { cancelPendingUpdate(); }

    void handleAsyncUpdate() override;

    std::vector<int> selectedPrograms { 0 };
};
} // namespace ui
