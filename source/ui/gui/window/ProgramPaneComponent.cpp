#include "ui/gui/window/ProgramPaneComponent.h"

ProgramPaneComponent::ProgramPaneComponent (const x48061_ui::MainWindowConnections& connections)
    : x48061_ui::MainWindowTarget (connections)
{
    addAndMakeVisible (leftPane);
}

void ProgramPaneComponent::resized()
{
    leftPane.setBounds (getLocalBounds().withTrimmedBottom (hiddenBottom));
}
