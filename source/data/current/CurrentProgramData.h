#pragma once

#include "data/current/CurrentProgramDataObserver.h"
#include "data/library/ListenerHolder.h"
#include "data/records/ProgramData.h"
#include "data/library/Singleton.h"

#include <juce_events/juce_events.h>

namespace x48061_data
{
/** The program being shown in the header: a library program or a program of
    an installed preset pack. Each newly chosen program is sent to the
    synthesizer's edit buffer so the user can listen to it. */
class CurrentProgramData : public Singleton<CurrentProgramData>,
                           public ListenerHolder<CurrentProgramDataObserver>,
                           private juce::AsyncUpdater,
                           private juce::ChangeListener
{
public:
    enum class Mode
    {
        none = 0,
        libraryProgram = 1,
        presetProgram = 2
    };

    /** Makes a library program current, unless it already is. */
    void selectLibraryProgram (int index);
    /** Makes a preset program current, unless it already is, and empties the
        program list's selection. */
    void selectPresetProgram (int presetIndex, int programIndex);
    /** No program is current any more; observers are told, nothing is sent. */
    void clearSelection();

    /** The current program, or a fallback record when none is current. */
    ProgramData& getCurrentProgram();

    /** Sends the current program to the synthesizer (not while a command's
        exchange runs) and notifies the observers asynchronously. */
    void notifyCurrentProgram();

    Mode getMode() const noexcept { return mode; }
    int getProgramIndex() const noexcept { return programIndex; }
    int getPresetIndex() const noexcept { return presetIndex; }

private:
    friend class Singleton<CurrentProgramData>;
    CurrentProgramData();
    ~CurrentProgramData() override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void handleAsyncUpdate() override;

    Mode mode = Mode::none;
    int programIndex = -1;
    int presetIndex = -1;
    ProgramData fallbackProgram;
};
} // namespace x48061_data
