#pragma once

#include <juce_core/juce_core.h>

namespace ui
{
/** Put on the stack around a modal dialog. It marks a dialog open unless one
    is open already; only a scope that did so (ownsDialogState) may show its
    dialog, and it marks the dialog closed again when it goes. */
class ModalDialogScope
{
public:
    ModalDialogScope();
    ~ModalDialogScope();

    bool ownsDialogState() const noexcept { return owner; }

private:
    bool owner = false;

    JUCE_DECLARE_NON_COPYABLE (ModalDialogScope)
};
} // namespace ui
