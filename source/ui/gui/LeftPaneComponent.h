#pragma once

#include "application/PreferencesDataChangeBroadcasterObserver.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The program page's pane that holds the program list. It follows the
    list's row height in the preferences. */
class LeftPaneComponent : public juce::Component,
                          public application::PreferencesDataChangeBroadcasterObserver
{
public:
    LeftPaneComponent();
    ~LeftPaneComponent() override;

    void preferencesDataChanged() override;

    /** The list's row height, "ProgramListHeight" of the preferences (0 when
        missing) as of the last preferences change. */
    int getRowHeight() const noexcept { return rowHeight; }

private:
    int rowHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LeftPaneComponent)
};
