#pragma once

namespace midi
{
/** Told on the message thread when a communication process's progress or
    messages changed. */
class MidiCommunicationProcessObserver
{
public:
    virtual ~MidiCommunicationProcessObserver() = default;
    virtual void processStateChanged() = 0;
};
} // namespace midi
