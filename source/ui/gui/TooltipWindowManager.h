#pragma once

#include "data/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace x48061_ui
{
/** The one tooltip window of the application; it lives with the main window. */
class TooltipWindowManager : public Singleton<TooltipWindowManager>
{
public:
    /** Makes the tooltip window (no parent, the default delay) unless it exists. */
    void createTooltipWindow();
    void deleteTooltipWindow();

    juce::TooltipWindow* getTooltipWindow() const noexcept { return tooltipWindow.get(); }

private:
    friend class Singleton<TooltipWindowManager>;
    TooltipWindowManager() = default;

    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
};
} // namespace x48061_ui
