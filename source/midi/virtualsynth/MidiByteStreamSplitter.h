#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace x48061_midi
{
/** Cuts a MIDI byte stream, as a raw MIDI device file carries it, into whole
    messages: System Exclusive messages from F0 to F7, short messages (running
    status included) and real-time bytes. A real-time byte (F8 to FF) is a
    message of its own wherever it appears, even inside a System Exclusive
    message, which goes on around it. Data bytes without a status are dropped. */
class MidiByteStreamSplitter
{
public:
    using MessageHandler = std::function<void (std::span<const uint8_t>)>;

    explicit MidiByteStreamSplitter (MessageHandler handler);

    void feed (std::span<const uint8_t> bytes);

private:
    void feedByte (uint8_t byte);
    void startShortMessage (uint8_t status);
    void finish();

    MessageHandler handler;
    std::vector<uint8_t> message;
    bool inSysEx = false;
    uint8_t runningStatus = 0; // 0: none
    size_t expectedLength = 0;
};
} // namespace x48061_midi
