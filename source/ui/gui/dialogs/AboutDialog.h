#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The About box as a modal dialog titled "About"; closes on a click, Escape
    or its close button. Nothing happens while another modal dialog is open. */
class AboutDialog
{
public:
    static void show (const juce::Image& splash);
};
} // namespace ui
