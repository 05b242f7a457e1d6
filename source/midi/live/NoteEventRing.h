#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace x48061_midi
{
/** Note events from the port layer's receive thread to the message thread: one
    writer, one reader, no lock. An event is 0x9000 | note for a note-on and
    0x8000 | note for a note-off. When the writer laps the reader the events
    in between are lost; nothing is ever read outside the ring. */
class NoteEventRing
{
public:
    static constexpr int size = 512;

    void reset() noexcept;

    /** Writer side (receive thread). */
    void push (uint16_t event) noexcept;

    /** Reader side (message thread): false when the ring is empty. */
    bool pop (uint16_t& event) noexcept;

private:
    std::array<std::atomic<uint16_t>, size> events {};
    std::atomic<uint16_t> readIndex { 0 };
    std::atomic<uint16_t> writeIndex { 0 };
};
} // namespace x48061_midi
