#include "support/gui/WindowStateReset.h"

#include "support/MessageLoop.h"
#include "support/SharedStateReset.h"

#include "application/gui/ApplicationMenuManager.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/fonts/OutlineTypefaceLookAndFeel.h"
#include "ui/gui/presets/PresetWindowManager.h"
#include "ui/gui/window/MainWindowManager.h"
#include "ui/gui/window/TooltipWindowManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
namespace
{
const bool addedToEveryReset = SharedStateReset::addLayerAbove (&WindowStateReset::reset);
} // namespace

void WindowStateReset::reset()
{
    // A menu a test left behind, also one already hidden, goes with the
    // messages that its dismissal posts.
    if (juce::PopupMenu::dismissAllActiveMenus())
        deliverPendingMessages();

    // Top down: the managers of windows reach the menu, the menu the fonts.
    x48061_ui::PresetWindowManager::deleteInstance();
    x48061_ui::MainWindowManager::deleteInstance();
    x48061_menu::ApplicationMenuManager::deleteInstance();
    x48061_ui::TooltipWindowManager::deleteInstance();
    resetFonts();
    ui::OutlineTypefaceLookAndFeel::deleteInstance();
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ({});
    juce::ModifierKeys::currentModifiers = {};
}

void WindowStateReset::resetFonts()
{
    ui::FontLibrary::deleteInstance();
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ({});

    // The faces stay with the look and feel and in the UI library's cache:
    // the next language must not find them there.
    if (auto* outlineLookAndFeel = ui::OutlineTypefaceLookAndFeel::getInstanceWithoutCreating())
    {
        outlineLookAndFeel->setDefaultSansSerifFamily ({});
        outlineLookAndFeel->useFaces ({});
    }

    juce::Typeface::clearTypefaceCache();
}
} // namespace test
