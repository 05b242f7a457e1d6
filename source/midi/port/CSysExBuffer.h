#pragma once

#include <cstdint>
#include <vector>

/** The reassembly state of incoming System Exclusive messages, kept across
    receive buffers: whether a message has started and not yet ended, and the
    bytes collected so far (0xF0 first). A message that grows beyond
    maximumSize is not collected further and is discarded when it ends, so that
    a device sending endless data cannot exhaust memory. */
class CSysExBuffer
{
public:
    static constexpr size_t maximumSize = 1 << 20;

    void start()
    {
        bytes.clear();
        overflowed = false;
        inSysEx = true;
    }

    void append (uint8_t byte)
    {
        if (bytes.size() < maximumSize)
            bytes.push_back (byte);
        else
            overflowed = true;

        inSysEx = true;
    }

    void discard()
    {
        bytes.clear();
        bytes.shrink_to_fit();
        overflowed = false;
        inSysEx = false;
    }

    bool inSysEx = false;
    bool overflowed = false;
    std::vector<uint8_t> bytes;
};
