#pragma once

#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/engine/MidiCommunicationThread.h"
#include "midi/engine/MidiPortLock.h"

#include <functional>
#include <memory>

namespace midi
{
/** What a communication window does apart from drawing: opens the ports, runs
    the process on its communication thread, follows its state, honours cancel
    and makes sure the thread has ended before it goes. A window or a text
    front end shows what it reports; everything here runs on the message thread. */
class MidiCommunicationSession : private MidiCommunicationProcessObserver, private MidiCommunicationThreadListener
{
public:
    explicit MidiCommunicationSession (MidiCommunicationProcess& processToRun);
    ~MidiCommunicationSession() override;

    /** Called after the process's progress or messages changed. */
    std::function<void()> onStateChanged;
    /** Called once when the session has an outcome: the process returned or
        the ports could not be opened. */
    std::function<void()> onFinished;

    /** Opens the communication ports, claims them for this process and
        starts the thread; when the ports cannot be opened, or another program
        holds them, the session ends at once with the port failure. The claim
        lasts as long as the session. */
    void start();

    /** Asks the process to stop at its next check. */
    void cancel();

    /** Starts the session and turns the message loop, sleeping between
        messages, until it has an outcome; returns 0 on success, 1 otherwise. */
    int runToCompletion();

    bool isStarted() const noexcept { return started; }
    bool isFinished() const noexcept { return finished; }
    bool hasPortFailure() const noexcept { return portFailure; }
    /** The port failure is another program holding the ports. */
    bool arePortsInUse() const noexcept { return portsInUse; }
    bool isSucceeded() const noexcept { return succeeded; }
    bool isCancelRequested() const noexcept { return cancelRequested; }

    /** 0 when the process succeeded, 1 for failure, cancel or closed ports. */
    int getResult() const noexcept { return succeeded ? 0 : 1; }

    /** The process's own result code, or -1 when it never ran. */
    int getProcessResult() const noexcept;

    /** The text a window shows when the ports could not be opened or are in use. */
    juce::String getPortFailureMessage() const;

    MidiCommunicationProcess& getProcess() noexcept { return process; }

    /** How long the session waits for a stopping thread before it says so. */
    static constexpr int threadStopWarningMs = 2000;

private:
    void processStateChanged() override;
    void threadFinished() override;
    void finish();

    MidiCommunicationProcess& process;
    std::unique_ptr<MidiCommunicationThread> thread;
    std::unique_ptr<MidiPortLock> portLock;
    bool started = false;
    bool finished = false;
    bool portFailure = false;
    bool portsInUse = false;
    bool succeeded = false;
    bool cancelRequested = false;

    JUCE_DECLARE_NON_COPYABLE (MidiCommunicationSession)
};
} // namespace midi
