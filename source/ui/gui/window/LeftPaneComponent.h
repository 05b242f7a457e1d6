#pragma once

#include "ui/gui/programlist/ProgramListComponent.h"
#include "ui/gui/programlist/ProgramListLookAndFeel.h"
#include "ui/gui/programlist/ProgramListView.h"
#include "ui/preferences/PreferencesDataChangeBroadcasterObserver.h"
#include "ui/programlist/ProgramListController.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The program page's pane that holds the program list and its parts. It
    follows the list's row height in the preferences. */
class LeftPaneComponent : public juce::Component,
                          public application::PreferencesDataChangeBroadcasterObserver
{
public:
    static constexpr int headerHeight = 28;

    LeftPaneComponent();
    ~LeftPaneComponent() override;

    void resized() override;
    void preferencesDataChanged() override;

    /** The list's row height, "ProgramListHeight" of the preferences (0 when
        missing) as of the last preferences change. */
    int getRowHeight() const noexcept { return rowHeight; }

    ProgramListComponent& getProgramList() noexcept { return programList; }

private:
    x48061_ui::ProgramListView view;
    x48061_ui::ProgramListController controller;
    x48061_ui::ProgramListLookAndFeel lookAndFeel;
    ProgramListComponent programList { view, controller };
    int rowHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LeftPaneComponent)
};
