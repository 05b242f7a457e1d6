#pragma once

#include "data/library/ListenerHolder.h"
#include "midi/engine/MidiCommunicationProcessObserver.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>

namespace midi
{
/** A unit of communication work with a title, a status and a detail message, a
    progress value and a result code. It runs on a worker thread while the
    message thread shows its state; every change reaches the observers through
    one coalesced asynchronous update. */
class MidiCommunicationProcess : public ListenerHolder<MidiCommunicationProcessObserver>, public juce::AsyncUpdater
{
public:
    MidiCommunicationProcess() = default;
    ~MidiCommunicationProcess() override;

    /** Does the work on the calling thread and returns a result code. */
    virtual int run() = 0;
    virtual bool isSucceeded (int result) const { return result == 0; }
    virtual juce::String getTitle() const = 0;
    virtual bool isCancelable() const = 0;

    void setStatusMessage (const juce::String& text);
    void setDetailMessage (const juce::String& text);
    juce::String getStatusMessage() const;
    juce::String getDetailMessage() const;

    /** After a failure or a cancel: which record failed and what state the
        library or the synthesizer is in, one sentence a line; empty while
        running and when there is nothing to add to the status message. */
    void setRecordMessage (const juce::String& text);
    juce::String getRecordMessage() const;

    void setProgress (float value);
    float getProgress() const noexcept { return progress.load(); }

    /** The thread that runs the process; its exit request is the cancel request. */
    void setThread (juce::Thread* runningThread) noexcept { thread.store (runningThread); }
    bool isCanceled() const;

    /** Work that the process's thread does before the process runs: what
        must be over before it talks to the synthesizer, but must not hold up
        the message thread meanwhile. */
    void setPreparation (std::function<void()> work) { preparation = std::move (work); }
    void prepare() const
    {
        if (preparation != nullptr)
            preparation();
    }

protected:
    /** Stores a progress value without notifying; processes notify once per step. */
    void storeProgress (float value) noexcept { progress.store (value); }

    /** Shows a failed exchange's message and detail and hands its code back. */
    int reportError (int code);
    /** Shows "Canceled." and returns the cancel code. */
    int reportCanceled();

    /** The common opening of every run: progress 0, own status text, empty detail. */
    void beginRun (const juce::String& statusKey);

private:
    void handleAsyncUpdate() override;

    std::atomic<float> progress { 0.0f };
    std::atomic<juce::Thread*> thread { nullptr };
    std::function<void()> preparation;
    juce::CriticalSection lock;
    juce::String statusMessage;
    juce::String detailMessage;
    juce::String recordMessage;

    JUCE_DECLARE_NON_COPYABLE (MidiCommunicationProcess)
};
} // namespace midi
