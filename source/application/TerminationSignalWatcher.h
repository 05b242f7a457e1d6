#pragma once

#include <functional>

namespace application
{
/** Turns SIGTERM and SIGHUP into a call on the message thread. The signal
    handler only writes a byte to a pipe; the message loop watches the pipe's
    other end and runs the callback there. */
class TerminationSignalWatcher
{
public:
    explicit TerminationSignalWatcher (std::function<void()> onTerminationRequested);
    ~TerminationSignalWatcher();

private:
    void handlePipeReadable();

    std::function<void()> callback;
    int pipeEnds[2] { -1, -1 };
};
} // namespace application
