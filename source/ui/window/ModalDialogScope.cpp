/*
 * Claims the shared open flag if it is free and releases it on destruction; a nested scope finds
 * it taken and leaves it alone.
 */
#include "ui/window/ModalDialogScope.h"

#include "ui/window/ModalDialogState.h"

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
    if (owner)
        ModalDialogState::getInstance().setOpen (false);
}
} // namespace ui
