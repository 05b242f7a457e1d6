#pragma once

namespace ui
{
/** Told, asynchronously on the message thread, that a modal dialog opened or
    closed. */
class ModalDialogStateObserver
{
public:
    virtual ~ModalDialogStateObserver() = default;
    virtual void modalDialogStateChanged() = 0;
};
} // namespace ui
