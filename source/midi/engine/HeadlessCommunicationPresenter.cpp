#include "midi/engine/HeadlessCommunicationPresenter.h"

#include "midi/engine/BlockingMessageLoop.h"
#include "midi/engine/MidiCommunicationSession.h"

#include <juce_events/juce_events.h>

namespace x48061_midi
{
namespace
{
/** Calls a check a few times a second while it exists. */
class CancelWatch : private juce::Timer
{
public:
    explicit CancelWatch (std::function<void()> checkToRun) : check (std::move (checkToRun)) { startTimer (intervalMs); }
    ~CancelWatch() override { stopTimer(); }

private:
    static constexpr int intervalMs = 100;

    void timerCallback() override { check(); }

    std::function<void()> check;
};
} // namespace

void HeadlessCommunicationPresenter::setWriteAnswer (bool confirm, bool dontConfirmNext) noexcept
{
    writeAnswer = { confirm, dontConfirmNext };
}

int HeadlessCommunicationPresenter::runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process)
{
    cancelRequested.store (false);
    midi::MidiCommunicationSession session (process);

    const auto currentState = [&]
    {
        if (session.hasPortFailure())
            return State { title, session.getPortFailureMessage(), {}, 0.0f, -1, session.arePortsInUse(), {} };

        return State { title, process.getStatusMessage(), process.getDetailMessage(), process.getProgress(),
                       session.getProcessResult(), false, process.getRecordMessage() };
    };

    session.onStateChanged = [&]
    {
        if (onStateChanged != nullptr)
            onStateChanged (currentState());
    };

    // A cancel request comes from any thread (a signal handler), which cannot
    // post a message: a slow timer looks at it, so the loop can sleep between
    // messages and Ctrl+C still takes effect within a tenth of a second.
    CancelWatch cancelWatch ([&]
    {
        if (cancelRequested.load() && process.isCancelable() && ! session.isCancelRequested())
            session.cancel();
    });

    session.start();
    midi::BlockingMessageLoop::runUntil ([&session] { return session.isFinished(); });

    if (onFinished != nullptr)
        onFinished (currentState(), session.isSucceeded());

    return session.getResult();
}

CommunicationPresenter::WriteConfirmation HeadlessCommunicationPresenter::confirmWrite()
{
    ++numWriteQuestions;
    return writeAnswer;
}

bool HeadlessCommunicationPresenter::confirmDriverWarning()
{
    ++numDriverWarnings;
    return driverWarningAnswer;
}
} // namespace x48061_midi
