#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The main window's pages: a tabbed component with its tabs along the top.
    Its tab bar tells change listeners when another page is chosen. */
class CustomTabbedComponent : public juce::TabbedComponent
{
public:
    CustomTabbedComponent();
};
} // namespace ui
