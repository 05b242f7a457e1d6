#pragma once

#include "application/gui/FontLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_ui
{
/** The application's look and feel on the classic JUCE base. This holds what
    the main window draws with: the tab buttons in the font library's
    "TabButton" font. */
class DefaultLookAndFeel : public juce::LookAndFeel_V3
{
public:
    juce::Font getTabButtonFont (juce::TabBarButton&, float) override
    {
        return ui::FontLibrary::getInstance().getFont ("TabButton");
    }
};
} // namespace x48061_ui
