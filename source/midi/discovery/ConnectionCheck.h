#pragma once

#include "midi/discovery/ConnectionCheckProcess.h"
#include "midi/discovery/ConnectionCheckStep.h"
#include "midi/engine/MidiCommunicationSession.h"
#include "midi/discovery/MidiDeviceManagerListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace x48061_midi
{
/** The connection check, step by step, for "why does nothing happen?": the
    MIDI ports present, the automatic search, then on the ports it chose (or
    the ones named by the user) the steps of ConnectionCheckProcess on a worker
    thread. Every step ends with a verdict; a step that cannot run after a
    failure is skipped. The ports and the search are looked at on the message
    thread, which never waits: the search and the exchanges report back
    through messages. Only requests are sent; nothing is written to the
    synthesizer. The command-line tool and the application's window share it. */
class ConnectionCheck : private midi::MidiDeviceManagerListener
{
public:
    /** A search answer slower than this is a warning (the search gives up at 1.5 s). */
    static constexpr double slowSearchMs = ConnectionCheckProcess::slowAnswerMs;

    ConnectionCheck();
    ~ConnectionCheck() override;

    /** A step got its verdict or the progress moved; message thread. */
    std::function<void()> onChanged;
    /** Every step has its verdict (also after cancel); message thread. */
    std::function<void()> onFinished;

    void start();
    /** Stops at the next check between exchanges; the rest is skipped. */
    void cancel();
    /** Starts the check and turns the message loop until it has finished. */
    void runToCompletion();

    bool isStarted() const noexcept { return started; }
    bool isFinished() const noexcept { return finished; }

    /** All six steps in order; those still to come are not done. */
    std::vector<ConnectionCheckStep> getSteps() const;
    /** 0 to 1. */
    float getProgress() const;
    /** What is being done now, one line. */
    juce::String getStatus() const;

    /** 0 when no step failed, else the communication result code of the
        first failure: 2 ports unusable, 3 no answer, 4 not a tessarine,
        5 refused, 8 broken replies. */
    int getFailureCode() const noexcept { return failureCode; }

private:
    void deviceScanCompleted() override;

    ConnectionCheckStep checkPorts() const;
    ConnectionCheckStep judgeSearch() const;
    void runExchanges();
    void exchangesFinished();
    void finishWithRestSkipped (int code);
    void changed();

    std::vector<ConnectionCheckStep> ownSteps;
    std::unique_ptr<ConnectionCheckProcess> process;
    std::unique_ptr<midi::MidiCommunicationSession> session;
    bool started = false;
    bool searching = false;
    bool finished = false;
    bool cancelRequested = false;
    int failureCode = 0;

    JUCE_DECLARE_NON_COPYABLE (ConnectionCheck)
};
} // namespace x48061_midi
