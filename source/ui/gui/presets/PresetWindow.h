#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PresetListComponent;

namespace x48061_ui
{
/** The window of the installed preset packs: a resizable window with only a
    close button, the preset list as its content, and its position and size
    kept in the preferences from one run to the next. It draws with the
    application's look and feel (the tree's open and close boxes). The close button asks
    the preset window manager to close it; the window never deletes itself.
    Given the application's command key mappings, its shortcuts work while
    this window has the keyboard focus, as they do in the main window. */
class PresetWindow : public juce::DocumentWindow
{
public:
    static constexpr int minimumSize = 100;

    explicit PresetWindow (juce::KeyListener* commandKeys = nullptr);
    /** Writes the remembered bounds to the preferences. */
    ~PresetWindow() override;

    void moved() override;
    void resized() override;
    void closeButtonPressed() override;

    PresetListComponent& getPresetList() noexcept { return *presetList; }

    /** The bounds written to the preferences when the window goes. */
    const juce::Rectangle<int>& getRememberedBounds() const noexcept { return rememberedBounds; }

private:
    void restoreBounds();

    DefaultLookAndFeel lookAndFeel;
    PresetListComponent* presetList = nullptr;
    juce::KeyListener* commandKeys;
    juce::Rectangle<int> rememberedBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetWindow)
};
} // namespace x48061_ui
