/*
 * Runs a communication process to its end without a window, reporting through callbacks and
 * answering questions with preset answers. runCommunication blocks its caller but keeps
 * dispatching messages, so it belongs on the message thread.
 */
#include "midi/HeadlessCommunicationPresenter.h"

#include "midi/MidiCommunicationSession.h"

namespace x48061_midi
{
void HeadlessCommunicationPresenter::setWriteAnswer (bool confirm, bool dontConfirmNext) noexcept
{
    writeAnswer = { confirm, dontConfirmNext };
}

int HeadlessCommunicationPresenter::runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process)
{
    // Clears an earlier request, so a cancel made before the run has no effect on it.
    cancelRequested.store (false);
    midi::MidiCommunicationSession session (process);

    const auto currentState = [&]
    {
        // After a port failure the process has nothing to report, so progress is 0 and the result
        // -1.
        if (session.hasPortFailure())
            return State { title, midi::MidiCommunicationSession::getPortFailureMessage(), {}, 0.0f, -1 };

        return State { title, process.getStatusMessage(), process.getDetailMessage(), process.getProgress(),
                       session.getProcessResult() };
    };

    session.onStateChanged = [&]
    {
        if (onStateChanged != nullptr)
            onStateChanged (currentState());
    };

    session.start();

    while (! session.isFinished())
    {
        // The request stays pending until the process is cancelable and is then passed on once.
        if (cancelRequested.load() && process.isCancelable() && ! session.isCancelRequested())
            session.cancel();

        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    }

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
