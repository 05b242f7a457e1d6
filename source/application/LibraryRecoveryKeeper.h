#pragma once

#include "data/status/DataChangeObserver.h"
#include "data/status/DataEditStatusListener.h"

#include <juce_events/juce_events.h>

namespace x48061_application
{
/** Keeps the recovery copy (x48061_file::LibraryRecoveryCopy) up to date
    while it lives: while the library is modified, a change is in the copy at
    most writeDelayMs after it was made; once the library is unmodified again
    (saved, opened, new, or undone back to the saved state) the copy goes. */
class LibraryRecoveryKeeper : private data::DataChangeObserver,
                              private application::DataEditStatusListener,
                              private juce::Timer
{
public:
    /** Less than the 5 s that a killed run may lose. */
    static constexpr int writeDelayMs = 3000;

    explicit LibraryRecoveryKeeper (int delayMs = writeDelayMs);
    ~LibraryRecoveryKeeper() override;

    /** Brings the copy up to date at once: written when the library is
        modified, removed otherwise. */
    void updateNow();

    /** Removes the copy and keeps none from now on (a clean quit). */
    void discard();

private:
    void dataChanged() override { scheduleUpdate(); }
    void dataEditStatusChanged (const bool&) override { scheduleUpdate(); }
    void timerCallback() override { updateNow(); }

    /** A modified library is written after the delay (not later, however
        many changes follow); an unmodified one loses its copy at once. */
    void scheduleUpdate();

    const int delayMs;
    bool discarded = false;
};
} // namespace x48061_application
