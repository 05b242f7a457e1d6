/*
 * Ties the commands to the menu bar. The constructor registers the commands, which also sets up
 * their key mappings, and starts listening to the selection, the dialog state and the undo
 * history. A change in one of these makes the command manager refresh, and the menu bar watching
 * it follows. Menus are built on request from a list of ids, and a chosen item goes back through
 * the command manager to the command target.
 */
#include "application/gui/ApplicationMenuManager.h"

#include "data/text/CBWXResource.h"
#include "application/DebugModeModel.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/status/SelectedProgramStatus.h"
#include "ui/window/ModalDialogState.h"

namespace x48061_menu
{
namespace
{
/** A key press as menus on this desktop show it: "Ctrl+Shift+S". */
juce::String describeShortcut (const juce::KeyPress& key)
{
   #if JUCE_MAC
    return key.getTextDescriptionWithIcons();
   #else
    // Turns JUCE's "ctrl + shift + S" into "Ctrl+Shift+S". Each replacement takes in the spaces
    // around the plus sign.
    return key.getTextDescription().replace ("ctrl + ", "Ctrl+").replace ("shift + ", "Shift+").replace ("alt + ", "Alt+");
   #endif
}
} // namespace

ApplicationMenuManager::ApplicationMenuManager()
{
    // Registration calls getCommandInfo for each command, so the target must be ready by now.
    // Making it the first target as well sends commands to it ahead of whatever has the keyboard
    // focus.
    commandManager.registerAllCommandsForTarget (&commands);
    commandManager.setFirstCommandTarget (&commands);
    setApplicationCommandManagerToWatch (&commandManager);

    ui::SelectedProgramStatus::getInstance().addListener (this);
    ui::ModalDialogState::getInstance().addListener (this);
    application::ApplicationUndoManager::getInstance().addChangeListener (this);
}

ApplicationMenuManager::~ApplicationMenuManager()
{
    // At shutdown these shared objects may be gone before this one. Asking without creating avoids
    // making a new one merely to leave it.
    if (auto* undoManager = application::ApplicationUndoManager::getInstanceWithoutCreating())
        undoManager->removeChangeListener (this);

    if (auto* modalState = ui::ModalDialogState::getInstanceWithoutCreating())
        modalState->removeListener (this);

    if (auto* selection = ui::SelectedProgramStatus::getInstanceWithoutCreating())
        selection->removeListener (this);

    // The menu bar model stops watching before the command manager goes.
    setApplicationCommandManagerToWatch (nullptr);
    // The command target is declared after the manager and so is destroyed before it; clearing the
    // pointer keeps the manager from holding a dead target.
    commandManager.setFirstCommandTarget (nullptr);
}

// Separators share the list with command ids, which works only as long as no command has the id 0.
// Some commands, such as importScala and importMap, are in no menu.
juce::Array<int> ApplicationMenuManager::getMenuLayout (int menuIndex)
{
    const auto& modes = x48061_application::DebugModeModel::getInstance();

    switch (menuIndex)
    {
        case 0:
        {
            juce::Array<int> layout { CommandIds::newLibrary, CommandIds::openLibrary, CommandIds::saveLibrary, CommandIds::saveLibraryAs, separator,
                                      CommandIds::loadSingleProgram, CommandIds::saveSingleProgram, separator,
                                      CommandIds::loadSingleScale, CommandIds::saveSingleScale, separator,
                                      CommandIds::openImportScalaDialog, CommandIds::exportScala, separator,
                                      CommandIds::importPresetFile, separator };

            // The block brings its own closing separator, so Quit follows exactly one separator
            // with or without it.
            if (modes.isDeveloperMode())
                layout.addArray ({ CommandIds::importToneDrafterFile, CommandIds::makePresetFile, separator });

            layout.add (CommandIds::quit);
            return layout;
        }

        case 1:
            return { CommandIds::undo, CommandIds::redo, separator,
                     CommandIds::cut, CommandIds::copy, CommandIds::paste, CommandIds::clear };

        case 2:
            return { CommandIds::receiveAll, CommandIds::writeAll, separator,
                     CommandIds::receiveSelectedPrograms, CommandIds::writeSelectedPrograms, separator,
                     CommandIds::checkConnection };

        case 3:
        {
            juce::Array<int> layout { CommandIds::openPresetWindow, separator, CommandIds::preferences, separator,
                                      CommandIds::about, separator, CommandIds::uninstallPresetsAndQuit };

            // Here the separator comes first, because the base list ends with a command.
            if (modes.isDebugMode())
                layout.addArray ({ separator, CommandIds::openDebugWindow });

            return layout;
        }

        // An unknown index gives an empty list, and so an empty menu.
        default:
            return {};
    }
}

juce::StringArray ApplicationMenuManager::getMenuBarNames()
{
    const auto& resource = CBWXResource::getInstance();
    // The order must match the case numbers in getMenuLayout, since JUCE asks for a menu by its
    // position in this list.
    return { resource.getText ("MenuCategoryFile"), resource.getText ("MenuCategoryEdit"),
             resource.getText ("MenuCategoryMidi"), resource.getText ("MenuCategoryOption") };
}

juce::PopupMenu ApplicationMenuManager::getMenuForIndex (int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;

    for (const auto commandId : getMenuLayout (topLevelMenuIndex))
    {
        if (commandId == separator)
            menu.addSeparator();
        else
            menu.addCommandItem (&commandManager, commandId);
    }

    // A second pass writes the shortcut texts, once the items exist. Separators have no command
    // manager and are passed over.
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        auto& item = items.getItem();

        if (item.commandManager == nullptr)
            continue;

        // The present mappings are read, not the defaults, so a reassigned key shows correctly. Of
        // several keys the first is shown; with none the text is left alone.
        if (const auto keys = commandManager.getKeyMappings()->getKeyPressesAssignedToCommand (item.itemID); ! keys.isEmpty())
            item.shortcutKeyDescription = describeShortcut (keys.getFirst());
    }

    return menu;
}

void ApplicationMenuManager::menuItemSelected (int, int)
{
    // Command items invoke their commands through the command manager.
}

void ApplicationMenuManager::selectedProgramsChanged()
{
    // The manager refreshes asynchronously, so several changes in quick succession can lead to a
    // single update.
    commandManager.commandStatusChanged();
}

void ApplicationMenuManager::modalDialogStateChanged()
{
    commandManager.commandStatusChanged();
}

void ApplicationMenuManager::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The comparison creates no undo manager, and changes from other broadcasters are ignored.
    if (source == application::ApplicationUndoManager::getInstanceWithoutCreating())
        commandManager.commandStatusChanged();
}
} // namespace x48061_menu
