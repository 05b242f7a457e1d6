#pragma once

#include "data/library/ListenerHolder.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/engine/MidiCommunicationThreadListener.h"

#include <juce_events/juce_events.h>

#include <atomic>

namespace midi
{
/** Runs one communication process on its own thread and tells its listeners on
    the message thread when the process has returned. Asking the thread to exit
    is the process's cancel request. */
class MidiCommunicationThread : public juce::Thread,
                                public ListenerHolder<MidiCommunicationThreadListener>,
                                public juce::AsyncUpdater
{
public:
    explicit MidiCommunicationThread (MidiCommunicationProcess& processToRun);
    ~MidiCommunicationThread() override;

    // Both bases take listeners; the argument type picks the list.
    using juce::Thread::addListener;
    using juce::Thread::removeListener;
    using ListenerHolder<MidiCommunicationThreadListener>::addListener;
    using ListenerHolder<MidiCommunicationThreadListener>::removeListener;

    /** The process's result code; 0 until the process has returned. */
    int getResult() const noexcept { return result.load(); }
    bool hasFinished() const noexcept { return finished.load(); }

    MidiCommunicationProcess& getProcess() noexcept { return process; }

private:
    void run() override;
    void handleAsyncUpdate() override;

    MidiCommunicationProcess& process;
    std::atomic<int> result { 0 };
    std::atomic<bool> finished { false };

    JUCE_DECLARE_NON_COPYABLE (MidiCommunicationThread)
};
} // namespace midi
