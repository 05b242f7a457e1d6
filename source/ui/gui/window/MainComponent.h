#pragma once

#include "ui/gui/window/CustomTabbedComponent.h"
#include "ui/gui/window/DefaultLookAndFeel.h"
#include "ui/gui/window/HeaderComponent.h"
#include "ui/gui/window/MainWindowTarget.h"
#include "ui/gui/window/ProgramPaneComponent.h"
#include "ui/gui/tuning/TuningPaneComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The main window's content: the header above the PROGRAM and MICROTUNING
    pages. */
class MainComponent : public juce::Component,
                      public juce::DragAndDropContainer,
                      public x48061_ui::MainWindowTarget
{
public:
    static constexpr int headerHeight = 70;
    static constexpr int tabBarDepth = 30;
    static constexpr int programPage = 0;
    static constexpr int tuningPage = 1;

    explicit MainComponent (const x48061_ui::MainWindowConnections& connections);

    void paint (juce::Graphics& g) override;
    void resized() override;

    HeaderComponent& getHeader() noexcept { return header; }
    ui::CustomTabbedComponent& getTabs() noexcept { return tabs; }
    TuningPaneComponent& getTuningPane() noexcept { return *tuningPane; }
    ProgramPaneComponent& getProgramPane() noexcept { return *programPane; }

    /** Gives the keyboard focus to the program list when the PROGRAM page
        shows, so that the arrow keys move the selection. */
    void focusProgramList();

    /** The window's controls in Tab order, as a reader meets them: the header's
        two buttons, the two tabs, then the current page's controls. */
    std::vector<juce::Component*> getFocusOrder();

private:
    x48061_ui::DefaultLookAndFeel lookAndFeel;
    HeaderComponent header;
    ui::CustomTabbedComponent tabs;
    ProgramPaneComponent* programPane = nullptr; // owned by the tabs
    TuningPaneComponent* tuningPane = nullptr; // owned by the tabs

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
