#pragma once

#include "data/library/ListenerHolder.h"
#include "data/library/Singleton.h"
#include "ui/window/ModalDialogStateObserver.h"

#include <juce_events/juce_events.h>

namespace ui
{
/** Whether one of the application's modal dialogs is open. Dialogs never
    stack, and every command is disabled while one is open. Each change posts
    one asynchronous notification to the observers. */
class ModalDialogState : public Singleton<ModalDialogState>,
                         public ListenerHolder<ModalDialogStateObserver>,
                         private juce::AsyncUpdater
{
public:
    ~ModalDialogState() override;

    bool isOpen() const noexcept { return open; }
    void setOpen (bool shouldBeOpen);

private:
    friend class Singleton<ModalDialogState>;
    ModalDialogState() = default;

    void handleAsyncUpdate() override;

    bool open = false;
};
} // namespace ui
