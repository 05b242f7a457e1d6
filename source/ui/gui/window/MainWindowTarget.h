#pragma once

#include "ui/gui/window/MainWindowConnections.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_ui
{
/** What the main component and the program pane are as targets: they handle
    no command of their own and pass every command on to the application's
    command target, and they take library, program and preset files dropped
    on them. */
class MainWindowTarget : public juce::ApplicationCommandTarget,
                         public juce::FileDragAndDropTarget
{
public:
    explicit MainWindowTarget (const MainWindowConnections& connections);

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nextCommandTarget; }
    void getAllCommands (juce::Array<juce::CommandID>&) override {}
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform (const InvocationInfo&) override { return false; }

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    juce::ApplicationCommandTarget* nextCommandTarget;
    x48061_application::ShellFileOperations* fileOperations;
};
} // namespace x48061_ui
