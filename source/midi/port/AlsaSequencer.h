#pragma once

#include <juce_core/juce_core.h>

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace midi
{
/** The few calls of the ALSA sequencer that the ALSA MIDI service makes, so
    that the service can be driven by a stand-in in tests. One object is one
    client of the sequencer with one input port of its own (which other ports
    are connected to) and one output port (which is connected to the ports it
    sends to, and from which events go straight to their destination). Every call but readEvents() and wake() may come from any
    thread; readEvents() is called by one reading thread only. */
class AlsaSequencer
{
public:
    struct Address
    {
        int client = -1;
        int port = -1;

        auto operator<=> (const Address&) const = default;
    };

    struct Port
    {
        Address address;
        juce::String clientName;
        juce::String portName;
        bool readable = false; ///< others may connect it to their input
        bool writable = false; ///< others may send to it
    };

    struct Event
    {
        enum class Type
        {
            bytes, ///< MIDI bytes from the port at source
            portStarted, ///< a port of another client appeared
            portExited, ///< the port at source went away
            clientExited ///< every port of source.client went away
        };

        Type type = Type::bytes;
        Address source;
        std::vector<uint8_t> bytes;
    };

    /** The longest System Exclusive piece the sequencer carries as one event;
        its MIDI drivers cut what they receive into pieces of this size too. */
    static constexpr size_t maxSysExEventBytes = 256;

    virtual ~AlsaSequencer() = default;

    /** Becomes a client under this name, with input and output pools for a
        whole library's burst, its two ports and the announcements of ports
        coming and going. False (and nothing created) where there is no
        sequencer. */
    virtual bool open (const juce::String& clientName) = 0;

    /** The ports of every other client, in the sequencer's order (by client,
        then port); the sequencer's own system ports are left out. */
    virtual std::vector<Port> listPorts() = 0;

    /** Connects the port at source to our input port (or cuts it off again). */
    virtual bool connectInput (Address source) = 0;
    virtual void disconnectInput (Address source) = 0;

    /** Connects our output port to the port at destination (or cuts it off
        again). A MIDI driver's port passes on only what comes while some port
        is connected to it: without the connection it takes events and drops
        them. */
    virtual bool connectOutput (Address destination) = 0;
    virtual void disconnectOutput (Address destination) = 0;

    /** Sends one event to the port at destination, without queueing: a piece
        of at most maxSysExEventBytes of a System Exclusive message, or one
        short message. False when the sequencer refused it. */
    virtual bool sendSysExPiece (Address destination, std::span<const uint8_t> bytes) = 0;
    virtual bool sendShortMessage (Address destination, std::span<const uint8_t> bytes) = 0;

    /** Waits until events arrive and appends them; false once wake() has been
        called (the reading thread then ends). */
    virtual bool readEvents (std::vector<Event>& events) = 0;
    virtual void wake() = 0;
};
} // namespace midi
