#pragma once

#include "midi/port/CBWXMidiMessage.h"

class CBWXMidi;

/** Observer of the port layer. Every call arrives on the port layer's receive
    thread with its listener lock held: return quickly, never wait for another
    thread, and never add or remove listeners from inside a call. */
class CBWXMidiListener
{
public:
    virtual ~CBWXMidiListener() = default;

    /** A channel or system message other than System Exclusive (1 to 3 bytes). */
    virtual void OnShortMessage (CBWXMidi&, const CBWXMidiMessage&) {}
    /** A complete System Exclusive message, 0xF0 to 0xF7. */
    virtual void OnSysExMessage (CBWXMidi&, const CBWXMidiMessage&) {}
    /** System Exclusive bytes arrived: the count of bytes of the receive buffer
        handled so far and the buffer; called before OnSysExMessage when a
        message ends and at the end of every buffer that leaves a message open. */
    virtual void OnSysExData (CBWXMidi&, unsigned int, const uint8_t*) {}
    /** A System Exclusive message was handed to the service; its length. */
    virtual void OnSendComplete (CBWXMidi&, unsigned int) {}
    /** The open input or output port went away (an interface was unplugged):
        nothing more will come in or go out on it. */
    virtual void OnPortGone (CBWXMidi&) {}
};
