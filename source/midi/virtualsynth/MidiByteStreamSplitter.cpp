/*
 * Turns a byte stream of arbitrary pieces into whole messages for the handler. The state lives in
 * the object, so a message may begin in one feed call and end in a later one. feedByte sorts each
 * byte by its value and the current state, startShortMessage opens a short message with its
 * expected length, and finish hands over the collected bytes.
 */
#include "midi/virtualsynth/MidiByteStreamSplitter.h"

namespace x48061_midi
{
namespace
{
constexpr uint8_t sysExStart = 0xF0;
constexpr uint8_t sysExEnd = 0xF7;
constexpr uint8_t firstRealTime = 0xF8;

size_t shortMessageLength (uint8_t status)
{
    switch (status & 0xF0)
    {
        case 0xC0:
        case 0xD0: return 2;
        case 0xF0: break;
        default:   return 3;
    }

    switch (status)
    {
        case 0xF1:
        case 0xF3: return 2;
        case 0xF2: return 3;
        default:   return 1; // F4, F5, F6 and a lone F7
    }
}
} // namespace

MidiByteStreamSplitter::MidiByteStreamSplitter (MessageHandler handlerToUse) : handler (std::move (handlerToUse))
{
}

void MidiByteStreamSplitter::feed (std::span<const uint8_t> bytes)
{
    for (const auto byte : bytes)
        feedByte (byte);
}

void MidiByteStreamSplitter::feedByte (uint8_t byte)
{
    // Handled before all else and without touching the collected message, so a clock byte between
    // two data bytes does no harm.
    if (byte >= firstRealTime)
    {
        const uint8_t single[] { byte };
        handler (single);
        return;
    }

    if (inSysEx)
    {
        if (byte < 0x80 || byte == sysExEnd)
        {
            message.push_back (byte);

            if (byte == sysExEnd)
            {
                inSysEx = false;
                finish();
            }

            return;
        }

        // A status byte ends an unfinished System Exclusive message: it is dropped.
        inSysEx = false;
        message.clear();
    }

    if (byte == sysExStart)
    {
        message.assign (1, byte);
        inSysEx = true;
        // System Exclusive cancels the running status, so data bytes after its end are dropped
        // until a new status comes.
        runningStatus = 0;
        return;
    }

    if (byte >= 0x80)
    {
        startShortMessage (byte);
        return;
    }

    // A data byte with no message open repeats the last channel status: 90 3C 40 3E 40 gives 90 3C
    // 40 and then 90 3E 40.
    if (message.empty())
    {
        if (runningStatus == 0)
            return;

        startShortMessage (runningStatus);
    }

    message.push_back (byte);

    if (message.size() == expectedLength)
        finish();
}

void MidiByteStreamSplitter::startShortMessage (uint8_t status)
{
    // Only channel messages set a running status; system common messages clear it.
    runningStatus = status < 0xF0 ? status : 0;
    expectedLength = shortMessageLength (status);
    // Replaces what was collected, so a short message interrupted by a new status is lost.
    message.assign (1, status);

    if (expectedLength == 1)
        finish();
}

void MidiByteStreamSplitter::finish()
{
    // The handler sees the buffer itself, which is emptied right after, so it must copy what it
    // wants to keep.
    handler (message);
    message.clear();
}
} // namespace x48061_midi
