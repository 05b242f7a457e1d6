#pragma once

#include "midi/engine/CommunicationPresenter.h"

#include <atomic>
#include <functional>

namespace x48061_midi
{
/** Runs synthesizer commands without windows: the process runs to completion
    while the message loop turns, and its state and outcome are handed to
    callbacks (a command-line tool prints them). Questions are answered by
    fixed choices made up front. */
class HeadlessCommunicationPresenter : public CommunicationPresenter
{
public:
    struct State
    {
        juce::String title;
        juce::String status;
        juce::String detail;
        float progress = 0.0f;
        /** The process's result code; -1 while it has not run (ports not opened). */
        int resultCode = -1;
        /** The process did not run because another program holds the ports. */
        bool portsInUse = false;
        /** Which record failed and what state things are in; empty while running. */
        juce::String record;
    };

    HeadlessCommunicationPresenter() = default;

    /** Every change of a running process's messages or progress. */
    std::function<void (const State&)> onStateChanged;
    /** The outcome: the final state and whether the command succeeded. */
    std::function<void (const State&, bool succeeded)> onFinished;

    /** Answers of the questions; by default writes and the driver warning are accepted. */
    void setWriteAnswer (bool confirm, bool dontConfirmNext = false) noexcept;
    void setDriverWarningAnswer (bool goOn) noexcept { driverWarningAnswer = goOn; }

    /** Any thread: cancels the running process at its next check (for example on Ctrl+C). */
    void requestCancel() noexcept { cancelRequested.store (true); }

    int runCommunication (const juce::String& title, midi::MidiCommunicationProcess& process) override;
    WriteConfirmation confirmWrite() override;
    bool confirmDriverWarning() override;

    int getNumWriteQuestions() const noexcept { return numWriteQuestions; }
    int getNumDriverWarnings() const noexcept { return numDriverWarnings; }

private:
    WriteConfirmation writeAnswer { true, false };
    bool driverWarningAnswer = true;
    std::atomic<bool> cancelRequested { false };
    int numWriteQuestions = 0;
    int numDriverWarnings = 0;
};
} // namespace x48061_midi
