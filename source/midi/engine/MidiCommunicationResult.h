#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
/** The result codes of every exchange, process and command of the synthesizer
    communication, with their localised message and detail texts. */
class MidiCommunicationResult
{
public:
    enum Code
    {
        noError = 0,
        canceled = 1,
        failedToOpenDialog = 2,
        timeout = 3,
        targetDevice = 4,
        receiveNakOnReceive = 5,
        receiveNakOnWrite = 6,
        receiveWriteError = 7,
        messageBroken = 8,
        portGone = 9,
        sendFailed = 10
    };

    static constexpr int numCodes = 11;

    /** The port itself failed (gone, or it refused a message): repeating the
        exchange cannot help, so the command ends. */
    static constexpr bool isPortFailure (int code) noexcept { return code == portGone || code == sendFailed; }

    /** The localisation keys of a code's message and detail; empty for an unknown code. */
    static juce::String getMessageKey (int code);
    static juce::String getDetailKey (int code);

    /** The localised texts; safe to call from the communication thread. */
    static juce::String getMessage (int code);
    static juce::String getDetail (int code);

private:
    MidiCommunicationResult() = delete;
};
} // namespace midi
