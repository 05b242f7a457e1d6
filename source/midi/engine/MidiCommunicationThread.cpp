/*
 * Runs the process on this thread, stores its result, then hands the news to the message thread
 * through the async updater.
 */
#include "midi/engine/MidiCommunicationThread.h"

namespace midi
{
MidiCommunicationThread::MidiCommunicationThread (MidiCommunicationProcess& processToRun)
    : juce::Thread ("MidiCommunicationThread"), process (processToRun)
{
}

MidiCommunicationThread::~MidiCommunicationThread()
{
    cancelPendingUpdate();
    // Never delete a running thread: the exchange timeouts bound this wait.
    stopThread (-1);
}

void MidiCommunicationThread::run()
{
    process.setThread (this);
    process.prepare();
    // Stored before finished, so whoever sees hasFinished() true also reads the final code.
    result.store (process.run());
    finished.store (true);
    triggerAsyncUpdate();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    callListeners ([] (MidiCommunicationThreadListener& listener) { listener.threadFinished(); });
}
} // namespace midi
