#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace x48061_application
{
/** What SIGTERM and SIGHUP do: a running communication is asked to stop, as
    its Cancel button does, and waited for, so a write ends at a record
    boundary; then the application ends without asking anything. */
class TerminationRequestFlow : private juce::Timer
{
public:
    /** endApplication keeps what must be kept (the recovery copy) and quits. */
    explicit TerminationRequestFlow (std::function<void()> endApplication);
    ~TerminationRequestFlow() override;

    /** Later requests while one is under way change nothing. */
    void request();

private:
    static constexpr int checkIntervalMs = 20;

    void timerCallback() override;
    void end();

    std::function<void()> endApplication;
    bool requested = false;
};
} // namespace x48061_application
