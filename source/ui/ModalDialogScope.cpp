/*
 * Claims the shared open state for the lifetime of the scope if it is still free.
 */
#include "ui/ModalDialogScope.h"

#include "ui/ModalDialogState.h"

namespace ui
{
ModalDialogScope::ModalDialogScope()
{
    auto& state = ModalDialogState::getInstance();

    if (! state.isOpen())
    {
        state.setOpen (true);
        owner = true;
    }
}

ModalDialogScope::~ModalDialogScope()
{
    // A scope that found a dialog open must not mark that outer dialog closed when it ends.
    if (owner)
        ModalDialogState::getInstance().setOpen (false);
}
} // namespace ui
