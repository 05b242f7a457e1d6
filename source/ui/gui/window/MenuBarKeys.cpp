/*
 * Maps a key to a menu index, then shows that menu if the window has an enabled menu bar.
 */
#include "ui/gui/window/MenuBarKeys.h"

namespace ui
{
int MenuBarKeys::menuIndexFor (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();

    if (key.getKeyCode() == juce::KeyPress::F10Key && ! modifiers.isAnyModifierKeyDown())
        return 0;

    // Ctrl rules the key out, so AltGr, which Windows reports as Ctrl+Alt, opens no menu.
    if (! modifiers.isAltDown() || modifiers.isCtrlDown() || modifiers.isCommandDown())
        return -1;

    // The letters are the menus' English initials in every language.
    switch (juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) key.getKeyCode()))
    {
        // Lower-casing comes first, so Alt with key code 'E' matches 'e' and gives 1.
        case 'f': return 0;
        case 'e': return 1;
        case 't': return 2;
        case 'o': return 3;
        default:  return -1;
    }
}

bool MenuBarKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto index = menuIndexFor (key);
    // Null when the window has no menu bar.
    auto* menuBar = dynamic_cast<juce::MenuBarComponent*> (window.getMenuBarComponent());

    if (index < 0 || menuBar == nullptr || ! menuBar->isEnabled())
        return false;

    menuBar->showMenu (index);
    return true;
}
} // namespace ui
