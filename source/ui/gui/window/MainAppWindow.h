#pragma once

#include "data/status/DataEditStatusListener.h"
#include "data/status/LastSavedFileStatusListener.h"
#include "ui/gui/window/DefaultLookAndFeel.h"
#include "ui/gui/window/MainComponent.h"
#include "ui/gui/window/FocusedButtonKeys.h"
#include "ui/gui/window/FocusOrderKeys.h"
#include "ui/gui/window/MenuBarKeys.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's main window: the menu bar over the main component, the
    library's file name and unsaved-changes mark in the title, the window's
    position and height kept in the preferences from one run to the next. */
class MainAppWindow : public juce::DocumentWindow,
                      public application::DataEditStatusListener,
                      public application::LastSavedFileStatusListener
{
public:
    static constexpr int width = 840;
    static constexpr int minimumHeight = 620;
    static constexpr int maximumHeight = 1400;

    explicit MainAppWindow (const x48061_ui::MainWindowConnections& connections);
    ~MainAppWindow() override;

    void dataEditStatusChanged (const bool& modified) override;
    void lastSavedFileChanged (const juce::String& path) override;

    void moved() override;
    void resized() override;
    void closeButtonPressed() override;
    /** The window's own keyboard focus goes on to the program list. */
    void focusGained (FocusChangeType) override;

    MainComponent& getMainComponent() noexcept { return *mainComponent; }

    /** The bounds written to the preferences when the window goes. */
    const juce::Rectangle<int>& getRememberedBounds() const noexcept { return rememberedBounds; }

private:
    void restoreBounds();
    void updateTitle();

    x48061_ui::DefaultLookAndFeel lookAndFeel;
    MainComponent* mainComponent = nullptr;
    juce::ApplicationCommandManager& commandManager;
    ui::MenuBarKeys menuBarKeys { *this };
    ui::FocusedButtonKeys buttonKeys;
    ui::FocusOrderKeys focusOrderKeys { [this] { return mainComponent != nullptr ? mainComponent->getFocusOrder()
                                                                                 : std::vector<juce::Component*>(); } };
    juce::Rectangle<int> rememberedBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainAppWindow)
};
