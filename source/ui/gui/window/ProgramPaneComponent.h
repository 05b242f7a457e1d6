#pragma once

#include "ui/gui/window/LeftPaneComponent.h"
#include "ui/gui/window/MainWindowTarget.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The PROGRAM page. The main window's tabbed component reaches 70 pixels
    below the window's bottom edge, so the pane gives its left pane its area
    less those 70 pixels. Commands and dropped files go where the main
    component's go. While the program list has the keyboard focus, the page
    marks it. */
class ProgramPaneComponent : public juce::Component,
                             public juce::DragAndDropContainer,
                             public x48061_ui::MainWindowTarget,
                             private juce::FocusChangeListener
{
public:
    static constexpr int hiddenBottom = 70;

    explicit ProgramPaneComponent (const x48061_ui::MainWindowConnections& connections);
    ~ProgramPaneComponent() override;

    void resized() override;
    void paintOverChildren (juce::Graphics& g) override;

    LeftPaneComponent& getLeftPane() noexcept { return leftPane; }

    /** The page's controls in Tab order: the list (whose arrow keys move the
        selection), then the MICROTUNING drop-downs of the selected rows that
        show. */
    std::vector<juce::Component*> getFocusOrder();

private:
    void globalFocusChanged (juce::Component* focusedComponent) override;
    bool listHasFocus();

    LeftPaneComponent leftPane;
    bool listMarked = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramPaneComponent)
};
