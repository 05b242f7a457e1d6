/*
 * Carries one communication from opening the ports to a single outcome. start() opens and locks
 * the ports, then launches the thread; a failure on the way goes straight to finish(), otherwise
 * the thread's end comes back through threadFinished(), which judges the result before it calls
 * finish(). cancel() only asks the thread to exit, so the outcome still arrives by that same path.
 * The state flags are plain bools because they belong to the message thread.
 */
#include "midi/engine/MidiCommunicationSession.h"

#include "data/text/CBWXResource.h"
#include "midi/engine/BlockingMessageLoop.h"
#include "midi/discovery/MidiDeviceManager.h"

#include <iostream>

namespace midi
{
MidiCommunicationSession::MidiCommunicationSession (MidiCommunicationProcess& processToRun)
    : process (processToRun), thread (std::make_unique<MidiCommunicationThread> (processToRun))
{
    thread->addListener (this);
    process.addListener (this);
}

MidiCommunicationSession::~MidiCommunicationSession()
{
    // Both registrations go before the thread is stopped, so neither source calls back into a
    // half-destroyed session.
    process.removeListener (this);
    thread->removeListener (this);

    if (thread->isThreadRunning())
    {
        thread->signalThreadShouldExit();

        if (! thread->waitForThreadToExit (threadStopWarningMs))
            std::cout << "cannot stop MIDI communication thread.\n" << std::flush;
    }

    // The thread's destructor waits for it to end: a running thread is never deleted.
    thread.reset();
}

void MidiCommunicationSession::start()
{
    if (started)
        return;

    started = true;

    auto& deviceManager = MidiDeviceManager::getInstance();

    if (! deviceManager.openPorts())
    {
        portFailure = true;
        // onFinished runs inside start() on this path, so it has to be assigned before the call.
        finish();
        return;
    }

    // A second program of ours on the same ports would take our answers.
    portLock = std::make_unique<MidiPortLock> (deviceManager.getOpenPortsKey());

    if (! portLock->isHeld())
    {
        portFailure = true;
        portsInUse = true;
        finish();
        return;
    }

    thread->startThread();
}

void MidiCommunicationSession::cancel()
{
    if (! started || finished)
        return;

    cancelRequested = true;
    thread->signalThreadShouldExit();
}

int MidiCommunicationSession::runToCompletion()
{
    start();
    // The thread's end arrives as a message (threadFinished), which wakes the loop.
    BlockingMessageLoop::runUntil ([this] { return finished; });
    return getResult();
}

int MidiCommunicationSession::getProcessResult() const noexcept
{
    // The thread reports 0 until the process returns, which equals noError, so hasFinished() has
    // to be asked first.
    return thread->hasFinished() ? thread->getResult() : -1;
}

juce::String MidiCommunicationSession::getPortFailureMessage() const
{
    if (portsInUse)
        return CBWXResource::getInstance().getText ("ConnectionErrorPortsInUse");

    auto& deviceManager = MidiDeviceManager::getInstance();
    const auto notFound = deviceManager.isAutoScan() && ! deviceManager.isDeviceFound();
    return CBWXResource::getInstance().getText (notFound ? "ConnectionErrorNotFoundtessarine" : "ConnectionErrorFailedToOpenPort");
}

void MidiCommunicationSession::processStateChanged()
{
    if (onStateChanged != nullptr)
        onStateChanged();
}

void MidiCommunicationSession::threadFinished()
{
    succeeded = process.isSucceeded (thread->getResult());
    finish();
}

void MidiCommunicationSession::finish()
{
    if (finished)
        return;

    // Set before the callback, so a nested call returns early and onFinished runs once.
    finished = true;

    if (onFinished != nullptr)
        onFinished();
}
} // namespace midi
