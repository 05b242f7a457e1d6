#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The main window's pages: a tabbed component with its tabs along the top.
    Its tab bar tells change listeners when another page is chosen. The tabs
    take the keyboard focus like buttons, so that Tab reaches them and Space
    or Return picks a page. */
class CustomTabbedComponent : public juce::TabbedComponent
{
public:
    CustomTabbedComponent();

protected:
    juce::TabBarButton* createTabButton (const juce::String& tabName, int tabIndex) override;
};
} // namespace ui
