#pragma once

#include "midi/engine/HeadlessCommunicationPresenter.h"

namespace x48061_application
{
/** While it lives, Ctrl+C cancels the running synthesizer command as the
    Cancel button does: the process stops at its next check and reports
    "Canceled.". A second Ctrl+C ends the program at once. */
class PatchbookInterruptHandler
{
public:
    explicit PatchbookInterruptHandler (x48061_midi::HeadlessCommunicationPresenter& presenter);
    ~PatchbookInterruptHandler();

private:
    static void handleSignal (int signal);

    JUCE_DECLARE_NON_COPYABLE (PatchbookInterruptHandler)
};
} // namespace x48061_application
