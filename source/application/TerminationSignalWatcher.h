#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace application
{
/** Turns SIGTERM and SIGHUP into a call on the message thread. The signal
    handler only writes a byte to a pipe; the message loop watches the pipe's
    other end and runs the callback asynchronously, outside the descriptor
    callback, since the callback may run a modal dialog. */
class TerminationSignalWatcher : private juce::AsyncUpdater
{
public:
    explicit TerminationSignalWatcher (std::function<void()> onTerminationRequested);
    ~TerminationSignalWatcher() override;

private:
    void handlePipeReadable();
    void handleAsyncUpdate() override;

    std::function<void()> callback;
    int pipeEnds[2] { -1, -1 };
};
} // namespace application
