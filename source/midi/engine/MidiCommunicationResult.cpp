/*
 * Turns a result code into the text shown to the user in two steps: the code indexes a table of
 * resource keys, and the key is looked up in the text resource. Messages and details have separate
 * tables in the same order.
 */
#include "midi/engine/MidiCommunicationResult.h"

#include "data/text/CBWXResource.h"

#include <array>

namespace midi
{
namespace
{
using KeyTable = std::array<juce::String, MidiCommunicationResult::numCodes>;

// Function-local statics are built once under the language's thread-safe
// first-use guard: the communication thread looks the keys up too.
const KeyTable& getMessageKeys()
{
    // The position is the code: 0 gives the no-error key and 3 the timeout key. A new code needs
    // its key at the same position in both tables; a missing last entry would still compile and
    // leave an empty key.
    static const KeyTable keys {
        "MidiCommunicationNoError",
        "MidiCommunicationCanceled",
        "MidiCommunicationErrorFailedToOpenDialog",
        "MidiCommunicationErrorTimeout",
        "MidiCommunicationErrorTargetDevice",
        "MidiCommunicationErrorReceiveNakOnReceive",
        "MidiCommunicationErrorReceiveNakOnWrite",
        "MidiCommunicationErrorReceiveWriteError",
        "MidiCommunicationErrorMessageBroken",
        "MidiCommunicationErrorPortGone",
        "MidiCommunicationErrorSendFailed",
    };
    return keys;
}

const KeyTable& getDetailKeys()
{
    // A cancel has no explanation of its own: its detail is its message.
    static const KeyTable keys {
        "MidiCommunicationNoErrorDetail",
        "MidiCommunicationCanceled",
        "MidiCommunicationErrorFailedToOpenDialogDetail",
        "MidiCommunicationErrorTimeoutDetail",
        "MidiCommunicationErrorTargetDeviceDetail",
        "MidiCommunicationErrorReceiveNakOnReceiveDetail",
        "MidiCommunicationErrorReceiveNakOnWriteDetail",
        "MidiCommunicationErrorReceiveWriteErrorDetail",
        "MidiCommunicationErrorMessageBrokenDetail",
        "MidiCommunicationErrorPortGoneDetail",
        "MidiCommunicationErrorSendFailedDetail",
    };
    return keys;
}

// Checked before the cast to size_t, where a code such as -1 would become a huge index.
bool isKnownCode (int code) noexcept { return code >= 0 && code < MidiCommunicationResult::numCodes; }
} // namespace

juce::String MidiCommunicationResult::getMessageKey (int code)
{
    return isKnownCode (code) ? getMessageKeys()[(size_t) code] : juce::String();
}

juce::String MidiCommunicationResult::getDetailKey (int code)
{
    return isKnownCode (code) ? getDetailKeys()[(size_t) code] : juce::String();
}

// An unknown code is looked up with an empty key, and the table is not touched.
juce::String MidiCommunicationResult::getMessage (int code)
{
    return CBWXResource::getInstance().getText (getMessageKey (code));
}

juce::String MidiCommunicationResult::getDetail (int code)
{
    return CBWXResource::getInstance().getText (getDetailKey (code));
}
} // namespace midi
