#pragma once

#include "application/gui/ApplicationMenuCommands.h"
#include "data/status/SelectedProgramStatusObserver.h"
#include "data/library/Singleton.h"
#include "ui/window/ModalDialogStateObserver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_menu
{
/** The application's commands and its menu bar: owns the one command manager
    (menus, key shortcuts and buttons all invoke commands through it) and the
    command target, builds the four menus, and tells the command manager to
    re-evaluate what is enabled whenever the selection, the undo history or
    the modal dialog state changes. */
class ApplicationMenuManager : public Singleton<ApplicationMenuManager>,
                               public ui::SelectedProgramStatusObserver,
                               public ui::ModalDialogStateObserver,
                               public juce::ChangeListener,
                               public juce::MenuBarModel
{
public:
    /** An entry of a menu's layout that is a separator, not a command. */
    static constexpr int separator = 0;

    juce::ApplicationCommandManager& getCommandManager() noexcept { return commandManager; }
    ApplicationMenuCommands& getCommands() noexcept { return commands; }

    /** The command ids of a menu (0 = File ... 3 = Option) in order, with
        separators, for the developer and debug modes of this moment. */
    static juce::Array<int> getMenuLayout (int menuIndex);

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int menuItemId, int topLevelMenuIndex) override;

    void selectedProgramsChanged() override;
    void modalDialogStateChanged() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    friend class Singleton<ApplicationMenuManager>;
    ApplicationMenuManager();
    ~ApplicationMenuManager() override;

    juce::ApplicationCommandManager commandManager;
    ApplicationMenuCommands commands;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ApplicationMenuManager)
};
} // namespace x48061_menu
