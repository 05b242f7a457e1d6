/*
 * Holds the state that a worker thread changes and the message thread shows. Texts are guarded by
 * a lock and progress is atomic, so either side may read them at any moment. Each setter stores
 * its value and then triggers an asynchronous update, and several changes made before it is
 * delivered reach the observers as one call.
 */
#include "midi/engine/MidiCommunicationProcess.h"

#include "data/text/CBWXResource.h"
#include "midi/engine/MidiCommunicationResult.h"

namespace midi
{
MidiCommunicationProcess::~MidiCommunicationProcess()
{
    // Drops an update still pending, which would otherwise call into a deleted object.
    cancelPendingUpdate();
}

void MidiCommunicationProcess::setStatusMessage (const juce::String& text)
{
    {
        const juce::ScopedLock scopedLock (lock);
        statusMessage = text;
    }
    // Triggered after the lock is released; the lock covers nothing but the text itself.
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::setDetailMessage (const juce::String& text)
{
    {
        const juce::ScopedLock scopedLock (lock);
        detailMessage = text;
    }
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::setRecordMessage (const juce::String& text)
{
    {
        const juce::ScopedLock scopedLock (lock);
        recordMessage = text;
    }
    triggerAsyncUpdate();
}

juce::String MidiCommunicationProcess::getRecordMessage() const
{
    const juce::ScopedLock scopedLock (lock);
    return recordMessage;
}

juce::String MidiCommunicationProcess::getStatusMessage() const
{
    const juce::ScopedLock scopedLock (lock);
    return statusMessage;
}

juce::String MidiCommunicationProcess::getDetailMessage() const
{
    const juce::ScopedLock scopedLock (lock);
    return detailMessage;
}

void MidiCommunicationProcess::setProgress (float value)
{
    storeProgress (value);
    triggerAsyncUpdate();
}

bool MidiCommunicationProcess::isCanceled() const
{
    // Loaded once, so the null test and the call use the same pointer. Without a thread the
    // process counts as not canceled.
    auto* runningThread = thread.load();
    return runningThread != nullptr && runningThread->threadShouldExit();
}

int MidiCommunicationProcess::reportError (int code)
{
    // An exchange given up on a cancel ends the process as a cancel does.
    if (code == MidiCommunicationResult::canceled)
        return reportCanceled();

    setStatusMessage (MidiCommunicationResult::getMessage (code));
    setDetailMessage (MidiCommunicationResult::getDetail (code));
    return code;
}

// Leaves the detail message as it was; only the status changes.
int MidiCommunicationProcess::reportCanceled()
{
    setStatusMessage (MidiCommunicationResult::getMessage (MidiCommunicationResult::canceled));
    return MidiCommunicationResult::canceled;
}

void MidiCommunicationProcess::beginRun (const juce::String& statusKey)
{
    setProgress (0.0f);
    setStatusMessage (CBWXResource::getInstance().getText (statusKey));
    setDetailMessage ({});
    setRecordMessage ({});
}

// Carries no values: observers read the current state through the getters.
void MidiCommunicationProcess::handleAsyncUpdate()
{
    callListeners ([] (MidiCommunicationProcessObserver& observer) { observer.processStateChanged(); });
}
} // namespace midi
