/*
 * Sets only the tab position; the component starts without pages.
 */
#include "ui/gui/CustomTabbedComponent.h"

namespace ui
{
CustomTabbedComponent::CustomTabbedComponent()
    : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
{
}
} // namespace ui
