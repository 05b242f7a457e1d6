#pragma once

#include "application/ApplicationHooks.h"

#include <juce_events/juce_events.h>

namespace x48061_application
{
/** Completes start-up once: after the automatic port scan (or at once when
    there is none) it runs "Receive all", unless automatic receiving is off or
    the command line opened a library or program file, or the library was
    restored from a recovery copy. Holds the hooks that
    connect the shell to the other subsystems. */
class ApplicationStartupProcess : private juce::AsyncUpdater
{
public:
    explicit ApplicationStartupProcess (ApplicationHooks hooksToUse);
    ~ApplicationStartupProcess() override;

    ApplicationHooks& getHooks() noexcept { return hooks; }

    /** Set by the command line when it handled a library or program file. */
    void markFileOpenedFromCommandLine() noexcept { fileOpenedFromCommandLine = true; }
    bool wasFileOpenedFromCommandLine() const noexcept { return fileOpenedFromCommandLine; }

    /** Set when the library was restored from a recovery copy. */
    void markLibraryRestored() noexcept { libraryRestored = true; }

    bool isStartupCompleted() const noexcept { return startupCompleted; }

    /** The last step of start-up: starts the automatic scan, whose end
        completes start-up, or completes it right after the current message. */
    void armCompletion();

    /** The MIDI device manager finished a port scan. */
    void deviceScanCompleted() { triggerAsyncUpdate(); }

private:
    void handleAsyncUpdate() override;

    ApplicationHooks hooks;
    bool fileOpenedFromCommandLine = false;
    bool libraryRestored = false;
    bool startupCompleted = false;
};
} // namespace x48061_application
