/*
 * Frames a conversation with the synthesizer: run() sets up the status, finds the channel by an
 * identity inquiry and only then hands over to the subclass's runSteps(). Errors and cancels both
 * end in reportWithState(), which joins the failure line and the state sentence into one message
 * before reporting the code. Subclasses that want repeated attempts wrap an exchange in
 * exchangeWithRetries().
 */
#include "midi/processes/TessarineCommunicationProcess.h"

#include "data/text/CBWXResource.h"
#include "midi/discovery/DeviceInquiry.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/ExchangeRetries.h"
#include "midi/engine/MidiCommunicationResult.h"

namespace x48061_midi
{
// Keeps the two key pointers, not copies of the text, so they must outlive the process, as string
// literals do.
TessarineCommunicationProcess::TessarineCommunicationProcess (const char* title, const char* status, bool canCancel)
    : titleKey (title), statusKey (status), cancelable (canCancel)
{
}

juce::String TessarineCommunicationProcess::getTitle() const
{
    return CBWXResource::getInstance().getText (titleKey);
}

int TessarineCommunicationProcess::run()
{
    beginRun (statusKey);

    // No channel is remembered between processes: every run asks again.
    auto& midi = midi::MidiDeviceManager::getInstance().getMidi();
    DeviceInquiry inquiry (midi);
    const auto result = inquiry.inquire();

    // No record was asked for yet: only the state is worth a line.
    if (result != 0)
        return reportWithState (result, {});

    return runSteps (midi, inquiry.getFoundChannel());
}

int TessarineCommunicationProcess::reportRecordError (int code, const CommunicationRecord& record)
{
    // An exchange given up on a cancel failed no record.
    return reportWithState (code, code == midi::MidiCommunicationResult::canceled ? juce::String() : record.describeFailure (code));
}

int TessarineCommunicationProcess::reportStopped()
{
    return reportWithState (midi::MidiCommunicationResult::canceled, {});
}

int TessarineCommunicationProcess::reportWithState (int code, const juce::String& failure)
{
    juce::StringArray lines;
    lines.add (failure);
    lines.add (describeState());
    // Either part may be empty; removing it avoids a stray line break, and a cancel then shows the
    // state sentence alone.
    lines.removeEmptyStrings();
    setRecordMessage (lines.joinIntoString ("\n"));

    // A cancel takes its own path: the bar is moved to the subclass's stopped position and
    // reportCanceled() supplies the return value.
    if (code != midi::MidiCommunicationResult::canceled)
        return reportError (code);

    setProgress (getStoppedProgress());
    return reportCanceled();
}

int TessarineCommunicationProcess::exchangeWithRetries (const CommunicationRecord& record, int retries,
                                                        const std::function<int()>& attempt)
{
    // Set by the retry callback, so an exchange that succeeds at once leaves the status line
    // untouched.
    auto retried = false;
    const auto result = ExchangeRetries::run (retries, [this] { return isCanceled(); }, attempt,
                                              [&] (int code, int number, int attempts)
                                              {
                                                  retried = true;
                                                  setStatusMessage (record.describeRetry (code, number, attempts));
                                              });

    // A failure's own message replaces the retry line; after a success the
    // process's status comes back.
    if (retried && result == midi::MidiCommunicationResult::noError)
        setStatusMessage (CBWXResource::getInstance().getText (statusKey));

    return result;
}
} // namespace x48061_midi
