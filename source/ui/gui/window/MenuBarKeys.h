#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Opens the window's menus from the keyboard, as desktop applications do:
    F10 the first menu, Alt with a menu's letter that menu (F File, E Edit,
    T tessarine, O Option); the arrow keys then move through the menus. */
class MenuBarKeys : public juce::KeyListener
{
public:
    explicit MenuBarKeys (juce::DocumentWindow& windowWithMenuBar) : window (windowWithMenuBar) {}

    /** The index of the menu a key opens, or -1. */
    static int menuIndexFor (const juce::KeyPress& key);

    bool keyPressed (const juce::KeyPress& key, juce::Component*) override;

private:
    juce::DocumentWindow& window;
};
} // namespace ui
