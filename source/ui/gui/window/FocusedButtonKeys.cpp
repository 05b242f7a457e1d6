/*
 * Turns a plain Space into a click on the focused button.
 */
#include "ui/gui/window/FocusedButtonKeys.h"

namespace ui
{
bool FocusedButtonKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    if (key != juce::KeyPress (juce::KeyPress::spaceKey))
        return false;

    auto* button = dynamic_cast<juce::Button*> (juce::Component::getCurrentlyFocusedComponent());

    if (button == nullptr || ! button->isEnabled() || ! button->isShowing())
        return false;

    // The click arrives as a posted message, after keyPressed has returned.
    button->triggerClick();
    return true;
}
} // namespace ui
