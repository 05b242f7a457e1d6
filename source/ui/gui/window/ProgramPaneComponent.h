#pragma once

#include "ui/gui/window/LeftPaneComponent.h"
#include "ui/gui/window/MainWindowTarget.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The PROGRAM page. The main window's tabbed component reaches 70 pixels
    below the window's bottom edge, so the pane gives its left pane its area
    less those 70 pixels. Commands and dropped files go where the main
    component's go. */
class ProgramPaneComponent : public juce::Component,
                             public juce::DragAndDropContainer,
                             public x48061_ui::MainWindowTarget
{
public:
    static constexpr int hiddenBottom = 70;

    explicit ProgramPaneComponent (const x48061_ui::MainWindowConnections& connections);

    void resized() override;

    LeftPaneComponent& getLeftPane() noexcept { return leftPane; }

private:
    LeftPaneComponent leftPane;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramPaneComponent)
};
