/*
 * Copies the caller's bytes into each message and reads single bytes back, giving 0 where a short
 * message has none.
 */
#include "midi/port/CBWXMidiMessage.h"

CBWXMidiMessage::CBWXMidiMessage() : bytes { 0xF8 }
{
}

CBWXMidiMessage::CBWXMidiMessage (const uint8_t* data, size_t length, void* tagToCarry)
    : bytes (data, data + length), tag (tagToCarry)
{
}

CBWXMidiMessage::CBWXMidiMessage (std::span<const uint8_t> data, void* tagToCarry)
    : bytes (data.begin(), data.end()), tag (tagToCarry)
{
}

uint8_t CBWXMidiMessage::byteOrZero (size_t index) const noexcept
{
    // A meta message such as FF 51 03 gives 0 even for its status.
    return IsMeta() || index >= bytes.size() ? uint8_t { 0 } : bytes[index];
}

uint8_t CBWXMidiMessage::GetStatus() const noexcept { return byteOrZero (0); }
uint8_t CBWXMidiMessage::GetData1() const noexcept { return byteOrZero (1); }
uint8_t CBWXMidiMessage::GetData2() const noexcept { return byteOrZero (2); }
