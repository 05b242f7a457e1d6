/*
 * Mouse events in the watched window run wake(), which makes the tooltip window if it is gone and
 * restarts one timer. When the timer fires with no tip showing, the tooltip window is deleted
 * while the listener stays.
 */
#include "ui/gui/window/TooltipWindowManager.h"

namespace x48061_ui
{
TooltipWindowManager::~TooltipWindowManager()
{
    deleteTooltipWindow();
}

void TooltipWindowManager::createTooltipWindow (juce::Component& windowToWatch)
{
    if (watchedWindow != &windowToWatch)
    {
        if (watchedWindow != nullptr)
            watchedWindow->removeMouseListener (this);

        watchedWindow = &windowToWatch;
        windowToWatch.addMouseListener (this, true);
    }

    wake();
}

void TooltipWindowManager::deleteTooltipWindow()
{
    stopTimer();

    // The safe pointer turns null when the watched window is deleted first, so the listener is
    // removed only from a live one.
    if (watchedWindow != nullptr)
        watchedWindow->removeMouseListener (this);

    watchedWindow = nullptr;
    tooltipWindow.reset();
}

void TooltipWindowManager::wake()
{
    if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow>();

    startTimer (restAfterMs);
}

void TooltipWindowManager::timerCallback()
{
    // A tip on the screen stays until the pointer moves on.
    if (tooltipWindow != nullptr && tooltipWindow->isVisible())
        return;

    stopTimer();
    tooltipWindow.reset();
}
} // namespace x48061_ui
