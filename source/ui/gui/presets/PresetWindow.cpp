/*
 * Builds the preset window around a PresetListComponent and carries its bounds from one run to the
 * next. The constructor restores them from the preferences before the window appears, moved and
 * resized keep rememberedBounds current, and the destructor writes that copy back. The close
 * button only passes a request to PresetWindowManager, which owns the window.
 */
#include "ui/gui/presets/PresetWindow.h"

#include "data/text/CBWXResource.h"
#include "ui/gui/presets/PresetListComponent.h"
#include "ui/gui/presets/PresetWindowManager.h"
#include "ui/gui/window/ScreenFittedSize.h"
#include "ui/gui/window/WindowPlacement.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"

namespace x48061_ui
{
namespace
{
using x48061_preferences::ViewPreferences;
namespace PreferencesKeys = x48061_preferences::PreferencesKeys;

const juce::Colour windowColour { 0xff111111 };
constexpr int largestSize = 16384;
} // namespace

PresetWindow::PresetWindow (juce::KeyListener* keys)
    : juce::DocumentWindow (CBWXResource::getInstance().getText ("PresetWindowTitle"), windowColour,
                            juce::DocumentWindow::closeButton, false),
      commandKeys (keys)
{
    // As for the main window, everything is set before the window goes on the
    // desktop, so that the native window is made once.
    setUsingNativeTitleBar (true);
    setLookAndFeel (&lookAndFeel);

    presetList = new PresetListComponent();
    // Passing true fits the window to the list's own size, 250 by 500, which restoreBounds then
    // uses as the fallback when no size is stored.
    setContentOwned (presetList, true);
    setResizable (true, false);
    setResizeLimits (minimumSize, minimumSize, largestSize, largestSize);
    restoreBounds();

    if (commandKeys != nullptr)
        addKeyListener (commandKeys);

    addToDesktop();
    setVisible (true);
}

PresetWindow::~PresetWindow()
{
    auto& preferences = ViewPreferences::getCurrent();
    preferences.setInt (PreferencesKeys::presetWindowPositionX, rememberedBounds.getX());
    preferences.setInt (PreferencesKeys::presetWindowPositionY, rememberedBounds.getY());
    preferences.setInt (PreferencesKeys::presetWindowWidth, rememberedBounds.getWidth());
    preferences.setInt (PreferencesKeys::presetWindowHeight, rememberedBounds.getHeight());

    if (commandKeys != nullptr)
        removeKeyListener (commandKeys);

    // The list is deleted and the look and feel detached here because the lookAndFeel member is
    // destroyed before the base class, which would otherwise still refer to it.
    clearContentComponent();
    setLookAndFeel (nullptr);
}

void PresetWindow::restoreBounds()
{
    const auto& preferences = ViewPreferences::getCurrent();
    const auto x = preferences.getInt (PreferencesKeys::presetWindowPositionX, -1);
    const auto y = preferences.getInt (PreferencesKeys::presetWindowPositionY, -1);
    // -1 stands for a missing coordinate, so a negative x or y counts as no stored position: x =
    // -1 with y = 40 gives nullopt, and the window is centred below.
    const auto placed = x >= 0 && y >= 0 ? std::optional<juce::Point<int>> ({ x, y }) : std::nullopt;
    const auto size = ScreenFittedSize::fit ({ preferences.getInt (PreferencesKeys::presetWindowWidth, getWidth()),
                                              preferences.getInt (PreferencesKeys::presetWindowHeight, getHeight()) },
                                            placed);
    // The minimum is applied after the fit, so the result is at least 100 each way even if the fit
    // returns less.
    const auto width = juce::jmax (minimumSize, size.x);
    const auto height = juce::jmax (minimumSize, size.y);

    if (x < 0 || y < 0)
    {
        centreWithSize (width, height);
        rememberedBounds = getBounds();
        return;
    }

    rememberedBounds = ui::WindowPlacement::keptOnScreen ({ x, y, width, height });
    setBounds (rememberedBounds);
}

void PresetWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
}

void PresetWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}

void PresetWindow::closeButtonPressed()
{
    PresetWindowManager::getInstance().closeWindow();
}
} // namespace x48061_ui
