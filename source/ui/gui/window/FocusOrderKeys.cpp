#include "ui/gui/window/FocusOrderKeys.h"

#include <optional>

namespace ui
{
namespace
{
juce::Component* focusTargetOf (juce::Component& control)
{
    if (! control.isShowing() || ! control.isEnabled())
        return nullptr;

    if (control.getWantsKeyboardFocus())
        return &control;

    return juce::KeyboardFocusTraverser().getDefaultComponent (&control);
}

/** Where the focus is in the order: the control that has it, else the last
    one that holds the part that has it (a text box being typed into). */
std::optional<size_t> findCurrent (const std::vector<juce::Component*>& targets, const juce::Component* focused)
{
    std::optional<size_t> holder;

    for (size_t i = 0; i < targets.size(); ++i)
    {
        if (targets[i] == focused)
            return i;

        if (targets[i]->isParentOf (focused))
            holder = i;
    }

    return holder;
}

/** From a focus outside the order on a part that holds controls (the
    window, a page): on to the first of them, or back to the control before
    them, as if the part stood just before its first control. A focus
    elsewhere stands before the first control of all. */
size_t findEntry (const std::vector<juce::Component*>& targets, const juce::Component* focused, bool forwards)
{
    size_t first = 0;

    for (size_t i = 0; i < targets.size(); ++i)
    {
        if (focused != nullptr && focused->isParentOf (targets[i]))
        {
            first = i;
            break;
        }
    }

    return forwards ? first : (first + targets.size() - 1) % targets.size();
}
} // namespace

std::vector<juce::Component*> FocusOrderKeys::findTargets() const
{
    std::vector<juce::Component*> targets;

    for (auto* control : order())
        if (auto* target = control != nullptr ? focusTargetOf (*control) : nullptr)
            targets.push_back (target);

    return targets;
}

void FocusOrderKeys::moveFocus (juce::Component& window, bool forwards) const
{
    const auto targets = findTargets();

    if (targets.empty())
        return;

    const auto* focused = juce::Component::getCurrentlyFocusedComponent();
    const auto count = targets.size();
    size_t next = 0;

    if (const auto current = findCurrent (targets, focused))
        next = forwards ? (*current + 1) % count : (*current + count - 1) % count;
    else
        next = findEntry (targets, focused, forwards);

    // A text box being typed into keeps the rest of the window from the mouse
    // and the focus until it closes; leaving it with Tab takes what was typed
    // (or drops it, where leaving the box does), as a click elsewhere would.
    if (auto* modal = juce::Component::getCurrentlyModalComponent(); modal != nullptr && window.isParentOf (modal))
        modal->inputAttemptWhenModal();

    auto* target = targets[next];

    if (! target->isShowing() || target->isCurrentlyBlockedByAnotherModalComponent())
        return;

    target->grabKeyboardFocus();

    // A text box that opens on a click opens on Tab too, as in a dialog.
    if (auto* label = dynamic_cast<juce::Label*> (target); label != nullptr && label->isEditableOnSingleClick())
        label->showEditor();
}

bool FocusOrderKeys::keyPressed (const juce::KeyPress& key, juce::Component* window)
{
    if (key.getKeyCode() != juce::KeyPress::tabKey || window == nullptr)
        return false;

    moveFocus (*window, ! key.getModifiers().isShiftDown());
    return true;
}
} // namespace ui
