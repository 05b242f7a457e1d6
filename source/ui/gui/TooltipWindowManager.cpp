/*
 * Creates the tooltip window on request and deletes it again; repeating either call changes
 * nothing.
 */
#include "ui/gui/TooltipWindowManager.h"

namespace x48061_ui
{
void TooltipWindowManager::createTooltipWindow()
{
    if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow>();
}

void TooltipWindowManager::deleteTooltipWindow()
{
    tooltipWindow.reset();
}
} // namespace x48061_ui
