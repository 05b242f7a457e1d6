#pragma once

namespace midi
{
/** Told once on the message thread when a communication thread's process has
    returned and its result is stored. */
class MidiCommunicationThreadListener
{
public:
    virtual ~MidiCommunicationThreadListener() = default;
    virtual void threadFinished() = 0;
};
} // namespace midi
