#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/** One MIDI message travelling through the port layer in either direction: the
    complete bytes, status byte first (a System Exclusive message from 0xF0 to
    0xF7 inclusive), and an opaque tag copied along with it. The accessors are
    tolerant of short messages. */
class CBWXMidiMessage
{
public:
    /** A timing clock, the single byte 0xF8. */
    CBWXMidiMessage();
    CBWXMidiMessage (const uint8_t* bytes, size_t length, void* tag = nullptr);
    explicit CBWXMidiMessage (std::span<const uint8_t> bytes, void* tag = nullptr);

    const uint8_t* GetBytes() const noexcept { return bytes.data(); }
    unsigned int GetLength() const noexcept { return (unsigned int) bytes.size(); }
    std::span<const uint8_t> GetSpan() const noexcept { return bytes; }
    void* GetTag() const noexcept { return tag; }

    /** Byte 0, or 0 for an empty or meta message. */
    uint8_t GetStatus() const noexcept;
    /** Byte 1 if there is one, else 0 (0 for a meta message). */
    uint8_t GetData1() const noexcept;
    /** Byte 2 if there is one, else 0 (0 for a meta message). */
    uint8_t GetData2() const noexcept;

    bool IsSysEx() const noexcept { return ! bytes.empty() && bytes[0] == 0xF0; }
    /** At least 3 bytes and byte 0 = 0xFF. */
    bool IsMeta() const noexcept { return bytes.size() >= 3 && bytes[0] == 0xFF; }

    bool operator== (const CBWXMidiMessage& other) const noexcept { return bytes == other.bytes; }

private:
    uint8_t byteOrZero (size_t index) const noexcept;

    std::vector<uint8_t> bytes;
    void* tag = nullptr;
};
