/*
 * Carries a termination signal from its handler through a non-blocking pipe to the message loop,
 * which then runs the callback. The write end is kept in a file-wide variable because a signal
 * handler receives no object, so only one watcher can be served at a time.
 */
#include "application/TerminationSignalWatcher.h"

#include <juce_events/juce_events.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace application
{
namespace
{
volatile std::sig_atomic_t signalPipeWriteEnd = -1;

extern "C" void forwardSignalToPipe (int)
{
    if (signalPipeWriteEnd >= 0)
    {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write (signalPipeWriteEnd, &byte, 1);
    }
}

void setHandler (void (*handler) (int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset (&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction (SIGTERM, &action, nullptr);
    sigaction (SIGHUP, &action, nullptr);
}
} // namespace

TerminationSignalWatcher::TerminationSignalWatcher (std::function<void()> onTerminationRequested)
    : callback (std::move (onTerminationRequested))
{
    if (::pipe2 (pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;

    // The pipe end and its reader are in place before the handler is installed, so the first
    // signal caught already has somewhere to go.
    signalPipeWriteEnd = pipeEnds[1];
    juce::LinuxEventLoop::registerFdCallback (pipeEnds[0], [this] (int) { handlePipeReadable(); });
    setHandler (forwardSignalToPipe);
}

TerminationSignalWatcher::~TerminationSignalWatcher()
{
    cancelPendingUpdate();

    if (pipeEnds[0] < 0)
        return;

    // Default handling returns first, so that no later signal writes to a pipe being closed.
    setHandler (SIG_DFL);
    signalPipeWriteEnd = -1;
    juce::LinuxEventLoop::unregisterFdCallback (pipeEnds[0]);
    ::close (pipeEnds[0]);
    ::close (pipeEnds[1]);
}

void TerminationSignalWatcher::handlePipeReadable()
{
    char buffer[16];

    // Empties the pipe, or it would stay readable and call back again; several signals merge into
    // one update.
    while (::read (pipeEnds[0], buffer, sizeof (buffer)) > 0)
    {
    }

    triggerAsyncUpdate();
}

void TerminationSignalWatcher::handleAsyncUpdate()
{
    if (callback != nullptr)
        callback();
}
} // namespace application
