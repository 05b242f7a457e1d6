#include "ui/gui/window/CustomTabbedComponent.h"

namespace ui
{
CustomTabbedComponent::CustomTabbedComponent()
    : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
{
}
} // namespace ui
