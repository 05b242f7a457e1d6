#include "application/patchbook/PatchbookInterruptHandler.h"

#include <atomic>
#include <csignal>

namespace x48061_application
{
namespace
{
std::atomic<x48061_midi::HeadlessCommunicationPresenter*> cancelTarget { nullptr };
struct sigaction previousAction {};
} // namespace

void PatchbookInterruptHandler::handleSignal (int)
{
    // Only a lock-free atomic store happens here: requestCancel sets a flag
    // that the presenter's loop on the message thread looks at.
    if (auto* presenter = cancelTarget.load())
        presenter->requestCancel();
}

PatchbookInterruptHandler::PatchbookInterruptHandler (x48061_midi::HeadlessCommunicationPresenter& presenter)
{
    static_assert (std::atomic<x48061_midi::HeadlessCommunicationPresenter*>::is_always_lock_free);
    cancelTarget.store (&presenter);

    struct sigaction action {};
    action.sa_handler = handleSignal;
    sigemptyset (&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // the second Ctrl+C ends the program
    sigaction (SIGINT, &action, &previousAction);
}

PatchbookInterruptHandler::~PatchbookInterruptHandler()
{
    sigaction (SIGINT, &previousAction, nullptr);
    cancelTarget.store (nullptr);
}
} // namespace x48061_application
