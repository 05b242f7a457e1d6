/*
 * Ends the application once no communication is running: the first request asks a running one to
 * stop, a timer repeats that call until it reports none, and then the callback runs once.
 */
#include "application/gui/TerminationRequestFlow.h"

#include "ui/gui/dialogs/DialogWithNoCloseButton.h"

namespace x48061_application
{
TerminationRequestFlow::TerminationRequestFlow (std::function<void()> endWith)
    : endApplication (std::move (endWith))
{
}

TerminationRequestFlow::~TerminationRequestFlow()
{
    stopTimer();
}

void TerminationRequestFlow::request()
{
    if (requested)
        return;

    requested = true;

    if (midi::DialogWithNoCloseButton::stopRunningCommunication())
        startTimer (checkIntervalMs);
    else
        end();
}

void TerminationRequestFlow::timerCallback()
{
    // The process checks for the request between records.
    if (! midi::DialogWithNoCloseButton::stopRunningCommunication())
        end();
}

void TerminationRequestFlow::end()
{
    // Stopped first, so that no further tick runs the callback again.
    stopTimer();

    if (endApplication != nullptr)
        endApplication();
}
} // namespace x48061_application
