/*
 * Queues command lines and passes them on in order, both when one is added and when the dialog
 * state changes.
 */
#include "application/HandedOverCommandLines.h"

#include "ui/window/ModalDialogState.h"

namespace x48061_application
{
HandedOverCommandLines::HandedOverCommandLines (Processor processor)
    : process (std::move (processor))
{
    ui::ModalDialogState::getInstance().addListener (this);
}

HandedOverCommandLines::~HandedOverCommandLines()
{
    // Asks for an existing instance only, so that destruction at shutdown does not create the
    // dialog state again.
    if (auto* state = ui::ModalDialogState::getInstanceWithoutCreating())
        state->removeListener (this);
}

void HandedOverCommandLines::add (const juce::String& commandLine)
{
    waiting.push_back (commandLine);
    processWhileNoDialogIsOpen();
}

void HandedOverCommandLines::modalDialogStateChanged()
{
    processWhileNoDialogIsOpen();
}

void HandedOverCommandLines::processWhileNoDialogIsOpen()
{
    // A command line may itself open a dialog; the rest wait for its end.
    while (! waiting.empty() && ! ui::ModalDialogState::getInstance().isOpen())
    {
        const auto commandLine = waiting.front();
        // Removed before it is processed: a dialog opened by the call can lead back into this
        // loop, which would run the same line twice.
        waiting.pop_front();
        process (commandLine);
    }
}
} // namespace x48061_application
