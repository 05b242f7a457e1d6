#pragma once

#include "ui/window/ShellFileOperations.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_ui
{
/** What the main window takes from the application: the command manager
    (its key mappings become the window's shortcuts, the header buttons
    invoke its commands), the menu bar, the command target that handles the
    application's commands, and the file operations that dropped files start. */
struct MainWindowConnections
{
    juce::ApplicationCommandManager& commandManager;
    /** The window's menu bar; none when null. */
    juce::MenuBarModel* menuBar = nullptr;
    /** Where the window's components pass commands on to. */
    juce::ApplicationCommandTarget* commandTarget = nullptr;
    /** Opens, loads and installs dropped files; without it drops are refused. */
    x48061_application::ShellFileOperations* fileOperations = nullptr;
};
} // namespace x48061_ui
