/*
 * Creates the tabs through JUCE and then turns on keyboard focus for each, which JUCE's tab
 * buttons refuse by default.
 */
#include "ui/gui/window/CustomTabbedComponent.h"

namespace ui
{
CustomTabbedComponent::CustomTabbedComponent()
    : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
{
}

juce::TabBarButton* CustomTabbedComponent::createTabButton (const juce::String& tabName, int tabIndex)
{
    auto* button = juce::TabbedComponent::createTabButton (tabName, tabIndex);
    button->setWantsKeyboardFocus (true);
    return button;
}
} // namespace ui
