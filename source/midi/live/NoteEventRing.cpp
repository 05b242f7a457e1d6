/*
 * Passes events through a fixed array with two wrapping indexes; equal indexes mean empty.
 */
#include "midi/live/NoteEventRing.h"

namespace x48061_midi
{
namespace
{
// Wraps at the end: 511 is followed by 0.
uint16_t nextIndex (uint16_t index) noexcept { return (uint16_t) ((index + 1) % NoteEventRing::size); }
} // namespace

void NoteEventRing::reset() noexcept
{
    readIndex.store (0);
    writeIndex.store (0);
}

void NoteEventRing::push (uint16_t event) noexcept
{
    const auto index = writeIndex.load (std::memory_order_relaxed);
    events[index].store (event, std::memory_order_relaxed);
    // Release pairs with the acquire in pop, so the reader sees the event before the index that
    // announces it.
    writeIndex.store (nextIndex (index), std::memory_order_release);
}

bool NoteEventRing::pop (uint16_t& event) noexcept
{
    const auto index = readIndex.load (std::memory_order_relaxed);

    if (index == writeIndex.load (std::memory_order_acquire))
        return false;

    event = events[index].load (std::memory_order_relaxed);
    readIndex.store (nextIndex (index), std::memory_order_release);
    return true;
}
} // namespace x48061_midi
