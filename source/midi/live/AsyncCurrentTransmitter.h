#pragma once

#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiPortLock.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>

namespace x48061_midi
{
/** Sends the record being edited to the synthesizer's edit buffer in the
    background. Requests only replace the pending record, so however many
    arrive during a transmission, only the latest is sent afterwards, once.
    The thread exists only while there is something to send. */
template <typename Record>
class AsyncCurrentTransmitter : public juce::Thread
{
public:
    /** communicatingFlag: while set, requests are dropped (a command owns the port). */
    AsyncCurrentTransmitter (const juce::String& threadName, const std::atomic<bool>& communicatingFlag)
        : juce::Thread (threadName), communicating (communicatingFlag)
    {
    }

    ~AsyncCurrentTransmitter() override { stop(); }

    /** Any thread: remembers a copy of the record and makes sure a thread sends it. */
    void request (const Record& record)
    {
        if (communicating.load())
            return;

        const juce::ScopedLock scopedLock (lock);
        pending = std::make_unique<Record> (record);
        pendingFlag = true;

        if (! active)
        {
            // A thread that has just found nothing to do may still be returning.
            waitForThreadToExit (-1);
            active = true;
            startThread();
        }
    }

    /** Drops what is pending and waits until a transmission in progress has
        finished its current exchange and the thread has ended. */
    void stop()
    {
        {
            const juce::ScopedLock scopedLock (lock);
            pendingFlag = false;
            signalThreadShouldExit();
        }

        notify(); // ends a wait for ports that another program holds

        waitForThreadToExit (-1);

        const juce::ScopedLock scopedLock (lock);
        active = false;
    }

    bool isSending() const noexcept { return sending.load(); }
    int getNumTransmissions() const noexcept { return numTransmissions.load(); }
    int getNumFailures() const noexcept { return numFailures.load(); }

protected:
    /** Makes the process that sends one record to the edit buffer. */
    virtual std::unique_ptr<midi::MidiCommunicationProcess> createProcess (const Record& record) = 0;

private:
    void run() override
    {
        for (;;)
        {
            {
                const juce::ScopedLock scopedLock (lock);

                if (threadShouldExit() || ! pendingFlag)
                {
                    active = false;
                    return;
                }

                pendingFlag = false;
                working = std::make_unique<Record> (*pending);
            }

            sending.store (true);

            // While another program's command talks on these ports, the
            // record waits for it to end instead of mixing into it.
            const auto portLock = midi::MidiPortLock::waitUntilFree (midi::MidiDeviceManager::getInstance().getOpenPortsKey(), *this);

            if (portLock->isHeld())
            {
                auto process = createProcess (*working);
                process->setThread (this);

                // A failed live transmission is only counted, not reported to
                // the user: the next edit sends the record again.
                if (! process->isSucceeded (process->run()))
                    ++numFailures;

                ++numTransmissions;
                releaseOnMessageThread (std::move (process));
            }

            sending.store (false);
        }
    }

    /** The process may still have an update queued for the message thread, so it
        is deleted there, after that update has been delivered or dropped. */
    static void releaseOnMessageThread (std::unique_ptr<midi::MidiCommunicationProcess> process)
    {
        // Moved all the way, so the only owner is the posted message.
        std::function<void()> release = [owner = std::shared_ptr<midi::MidiCommunicationProcess> (std::move (process))] {};
        juce::MessageManager::callAsync (std::move (release));
    }

    const std::atomic<bool>& communicating;
    juce::CriticalSection lock;
    std::unique_ptr<Record> pending;
    bool pendingFlag = false;
    bool active = false;
    std::unique_ptr<Record> working;
    std::atomic<bool> sending { false };
    std::atomic<int> numTransmissions { 0 };
    std::atomic<int> numFailures { 0 };

    JUCE_DECLARE_NON_COPYABLE (AsyncCurrentTransmitter)
};
} // namespace x48061_midi
