#pragma once

#include "data/library/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace x48061_ui
{
/** The one tooltip window of the application (no parent, the default delay),
    made for the main window and deleted with it.

    A tooltip window asks where the pointer is eight times a second, and while
    it exists the desktop does the same ten times a second for it. So that an
    idle application uses no processor time, the tooltip window rests (it is
    let go) once the pointer has stayed still for a while with no tip shown,
    and the next mouse event in the watched window or its parts makes it
    again. */
class TooltipWindowManager : public Singleton<TooltipWindowManager>,
                             private juce::MouseListener,
                             private juce::Timer
{
public:
    /** Makes the tooltip window unless it exists, and watches the window's
        mouse events to make it again after it has rested. */
    void createTooltipWindow (juce::Component& windowToWatch);

    /** Deletes the tooltip window and stops watching. */
    void deleteTooltipWindow();

    juce::TooltipWindow* getTooltipWindow() const noexcept { return tooltipWindow.get(); }

    /** How long the pointer stays still, with no tip shown, before the tooltip
        window rests. */
    static constexpr int restAfterMs = 2000;

private:
    friend class Singleton<TooltipWindowManager>;
    TooltipWindowManager() = default;
    ~TooltipWindowManager() override;

    void mouseEnter (const juce::MouseEvent&) override { wake(); }
    void mouseMove (const juce::MouseEvent&) override { wake(); }
    void mouseDown (const juce::MouseEvent&) override { wake(); }
    void mouseDrag (const juce::MouseEvent&) override { wake(); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { wake(); }

    void timerCallback() override;
    void wake();

    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
    juce::Component::SafePointer<juce::Component> watchedWindow;
};
} // namespace x48061_ui
