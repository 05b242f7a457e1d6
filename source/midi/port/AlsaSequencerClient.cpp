/*
 * Talks to the ALSA sequencer as one client through alsa-lib. open() has to succeed first: until
 * then the sending and connecting calls return false, listPorts() gives an empty list and
 * readEvents() ends at once. Outgoing bytes become sequencer events that go straight to one
 * destination, under callLock. Incoming events take another path: one thread sits in readEvents(),
 * which drains the sequencer, turns events into the service's own form through translate() and
 * hands them back in batches. That thread does not take callLock, because it may wait without a
 * time limit; wake() ends the wait through a descriptor polled beside the sequencer's.
 */
#include "midi/port/AlsaSequencerClient.h"

#if JUCE_LINUX || JUCE_BSD

#include "midi/port/AlsaErrorTrace.h"
#include "midi/port/MidiPortTrace.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>

namespace midi
{
// Owns the raw ALSA objects, so that dropping the struct releases whatever had been created so
// far. Each member starts at a value that means "not there", which the destructor checks; open()
// relies on this when it gives up halfway.
struct AlsaSequencerClient::Handles
{
    snd_seq_t* sequencer = nullptr;
    snd_midi_event_t* encoder = nullptr; // under callLock
    snd_midi_event_t* decoder = nullptr; // reading thread only
    int ownClient = -1;
    int inputPort = -1;
    int outputPort = -1;
    // 0 is a valid file descriptor, so a missing one has to be -1.
    int wakeDescriptor = -1;

    ~Handles()
    {
        if (encoder != nullptr)
            snd_midi_event_free (encoder);

        if (decoder != nullptr)
            snd_midi_event_free (decoder);

        // Closing the client removes its ports and connections.
        if (sequencer != nullptr)
            snd_seq_close (sequencer);

        if (wakeDescriptor >= 0)
            ::close (wakeDescriptor);
    }
};

namespace
{
// The direction alone is not enough: a port with READ but without SUBS_READ gives false, since
// nobody else may connect to it. NO_EXPORT rules a port out whatever else it offers.
bool isCapable (unsigned int capabilities, unsigned int direction, unsigned int subscription)
{
    return (capabilities & direction) != 0 && (capabilities & subscription) != 0
           && (capabilities & SND_SEQ_PORT_CAP_NO_EXPORT) == 0;
}

void traceFailure (const char* call, int result)
{
    // The joined text is a temporary that lives until the end of this statement, so the pointer
    // into it stays valid during the call.
    MidiPortTrace::trace ("AlsaSequencerClient - %s", (juce::String (call) + ": " + snd_strerror (result)).toRawUTF8());
}
} // namespace

AlsaSequencerClient::AlsaSequencerClient() : handles (std::make_unique<Handles>())
{
    AlsaErrorTrace::install();
}

AlsaSequencerClient::~AlsaSequencerClient() = default;

// A second call returns true and leaves the first client, with its first name, as it is. A missing
// client number, port, wake descriptor or converter makes the call fail; a refused pool size or
// announcement connection is only traced.
bool AlsaSequencerClient::open (const juce::String& clientName)
{
    const std::scoped_lock lock (callLock);
    auto& h = *handles;

    if (h.sequencer != nullptr)
        return true;

    // Without /dev/snd/seq this fails, and nothing is created.
    if (snd_seq_open (&h.sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
    {
        // Null is what the other calls take for "not open", so a later open() can try again.
        h.sequencer = nullptr;
        return false;
    }

    snd_seq_set_client_name (h.sequencer, clientName.toRawUTF8());

    // The kernel's default input pool of 200 events drops a burst of dumps
    // that is read a little late; a dump arrives as several events.
    if (const auto result = snd_seq_set_client_pool_input (h.sequencer, poolEvents); result < 0)
        traceFailure ("snd_seq_set_client_pool_input", result);

    if (const auto result = snd_seq_set_client_pool_output (h.sequencer, poolEvents); result < 0)
        traceFailure ("snd_seq_set_client_pool_output", result);

    snd_seq_set_input_buffer_size (h.sequencer, inputBufferBytes);

    h.ownClient = snd_seq_client_id (h.sequencer);
    h.inputPort = snd_seq_create_simple_port (h.sequencer, "input", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                              SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    // READ without SUBS_READ: connections from this port are made by connectOutput(), not by other
    // clients. By the test in isCapable() it would not count as readable.
    h.outputPort = snd_seq_create_simple_port (h.sequencer, "output", SND_SEQ_PORT_CAP_READ,
                                               SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    h.wakeDescriptor = ::eventfd (0, EFD_CLOEXEC | EFD_NONBLOCK);

    if (h.ownClient < 0 || h.inputPort < 0 || h.outputPort < 0 || h.wakeDescriptor < 0
        || snd_midi_event_new (maxSysExEventBytes, &h.encoder) < 0 || snd_midi_event_new (maxSysExEventBytes, &h.decoder) < 0)
    {
        // The assignment destroys the old Handles, which closes the half-built client, and leaves
        // an empty one whose null sequencer makes the other calls refuse.
        handles = std::make_unique<Handles>();
        return false;
    }

    // Makes the decoder write the status byte of every message instead of leaving out a repeated
    // one. CBWXMidi::parseBuffer skips data bytes that follow no status byte, so two notes in a
    // row have to arrive as 90 3C 40 90 3E 40.
    snd_midi_event_no_status (h.decoder, 1);

    // Ports coming and going are announced here.
    if (const auto result = snd_seq_connect_from (h.sequencer, h.inputPort, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
        result < 0)
        traceFailure ("snd_seq_connect_from (announce)", result);

    return true;
}

std::vector<AlsaSequencer::Port> AlsaSequencerClient::listPorts()
{
    const std::scoped_lock lock (callLock);
    std::vector<Port> ports;
    auto* sequencer = handles->sequencer;

    if (sequencer == nullptr)
        return ports;

    snd_seq_client_info_t* clientInfo = nullptr;
    snd_seq_port_info_t* portInfo = nullptr;
    snd_seq_client_info_malloc (&clientInfo);
    snd_seq_port_info_malloc (&portInfo);
    // The query looks for the next client above the stored number, so -1 makes it begin with
    // client 0.
    snd_seq_client_info_set_client (clientInfo, -1);

    while (snd_seq_query_next_client (sequencer, clientInfo) >= 0)
    {
        const auto client = snd_seq_client_info_get_client (clientInfo);

        if (client == SND_SEQ_CLIENT_SYSTEM || client == handles->ownClient)
            continue;

        snd_seq_port_info_set_client (portInfo, client);
        // Has to be set back for each client: the port query also goes on from the stored number,
        // and would otherwise start behind the last port of the client before.
        snd_seq_port_info_set_port (portInfo, -1);

        while (snd_seq_query_next_port (sequencer, portInfo) >= 0)
        {
            const auto capabilities = snd_seq_port_info_get_capability (portInfo);
            Port port;
            port.address = { client, snd_seq_port_info_get_port (portInfo) };
            port.clientName = juce::String::fromUTF8 (snd_seq_client_info_get_name (clientInfo));
            port.portName = juce::String::fromUTF8 (snd_seq_port_info_get_name (portInfo));
            port.readable = isCapable (capabilities, SND_SEQ_PORT_CAP_READ, SND_SEQ_PORT_CAP_SUBS_READ);
            port.writable = isCapable (capabilities, SND_SEQ_PORT_CAP_WRITE, SND_SEQ_PORT_CAP_SUBS_WRITE);

            // A port that can be used in neither direction is left out; one that can be used in
            // both is a single entry with both flags set.
            if (port.readable || port.writable)
                ports.push_back (port);
        }
    }

    snd_seq_port_info_free (portInfo);
    snd_seq_client_info_free (clientInfo);
    return ports;
}

bool AlsaSequencerClient::connectInput (Address source)
{
    const std::scoped_lock lock (callLock);

    if (handles->sequencer == nullptr)
        return false;

    const auto result = snd_seq_connect_from (handles->sequencer, handles->inputPort, source.client, source.port);

    if (result < 0)
        traceFailure ("snd_seq_connect_from", result);

    return result >= 0;
}

// The result is not looked at: a port that went away has taken its connection with it.
void AlsaSequencerClient::disconnectInput (Address source)
{
    const std::scoped_lock lock (callLock);

    if (handles->sequencer != nullptr)
        snd_seq_disconnect_from (handles->sequencer, handles->inputPort, source.client, source.port);
}

bool AlsaSequencerClient::connectOutput (Address destination)
{
    const std::scoped_lock lock (callLock);

    if (handles->sequencer == nullptr)
        return false;

    const auto result = snd_seq_connect_to (handles->sequencer, handles->outputPort, destination.client, destination.port);

    if (result < 0)
        traceFailure ("snd_seq_connect_to", result);

    return result >= 0;
}

void AlsaSequencerClient::disconnectOutput (Address destination)
{
    const std::scoped_lock lock (callLock);

    if (handles->sequencer != nullptr)
        snd_seq_disconnect_to (handles->sequencer, handles->outputPort, destination.client, destination.port);
}

// Refuses an empty or too long piece instead of cutting it. The caller does the cutting: a dump of
// 600 bytes has to come as pieces of 256, 256 and 88.
bool AlsaSequencerClient::sendSysExPiece (Address destination, std::span<const uint8_t> bytes)
{
    const std::scoped_lock lock (callLock);

    if (handles->sequencer == nullptr || bytes.empty() || bytes.size() > maxSysExEventBytes)
        return false;

    snd_seq_event_t event;
    snd_seq_ev_clear (&event);
    snd_seq_ev_set_source (&event, (unsigned char) handles->outputPort);
    snd_seq_ev_set_dest (&event, (unsigned char) destination.client, (unsigned char) destination.port);
    snd_seq_ev_set_direct (&event);
    // alsa-lib only reads the bytes.
    snd_seq_ev_set_sysex (&event, (unsigned int) bytes.size(), const_cast<uint8_t*> (bytes.data()));

    // Goes past alsa-lib's output buffer, so there is nothing to flush and the bytes need to stay
    // valid only during this call.
    const auto result = snd_seq_event_output_direct (handles->sequencer, &event);

    if (result < 0)
        traceFailure ("snd_seq_event_output_direct", result);

    return result >= 0;
}

bool AlsaSequencerClient::sendShortMessage (Address destination, std::span<const uint8_t> bytes)
{
    const std::scoped_lock lock (callLock);

    if (handles->sequencer == nullptr || bytes.empty())
        return false;

    snd_seq_event_t event;
    snd_seq_ev_clear (&event);
    // Forgets the running status and any half-read message of an earlier call, so that each call
    // stands on its own.
    snd_midi_event_reset_encode (handles->encoder);

    // The encoder may take all bytes and still have no event: 90 3C without its third byte leaves
    // the type at NONE, and nothing is sent.
    if (snd_midi_event_encode (handles->encoder, bytes.data(), (long) bytes.size(), &event) <= 0
        || event.type == SND_SEQ_EVENT_NONE)
        return false;

    snd_seq_ev_set_source (&event, (unsigned char) handles->outputPort);
    snd_seq_ev_set_dest (&event, (unsigned char) destination.client, (unsigned char) destination.port);
    snd_seq_ev_set_direct (&event);

    const auto result = snd_seq_event_output_direct (handles->sequencer, &event);

    if (result < 0)
        traceFailure ("snd_seq_event_output_direct", result);

    return result >= 0;
}

// The event comes as a void pointer so that the header does not need ALSA's types. It is filled in
// only where the result is true, and then owns its bytes. The decoder it uses belongs to the
// reading thread.
bool AlsaSequencerClient::translate (const void* alsaEvent, Event& event)
{
    const auto& in = *static_cast<const snd_seq_event_t*> (alsaEvent);
    const auto& h = *handles;

    switch (in.type)
    {
        case SND_SEQ_EVENT_PORT_START:
        case SND_SEQ_EVENT_PORT_EXIT:
            // Our own two ports are announced as well; they are no news to the service.
            if (in.data.addr.client == h.ownClient)
                return false;

            event.type = in.type == SND_SEQ_EVENT_PORT_START ? Event::Type::portStarted : Event::Type::portExited;
            event.source = { in.data.addr.client, in.data.addr.port };
            return true;

        case SND_SEQ_EVENT_CLIENT_EXIT:
            event.type = Event::Type::clientExited;
            // Port -1 stands for every port of the client.
            event.source = { in.data.addr.client, -1 };
            return true;

        case SND_SEQ_EVENT_SYSEX:
        {
            const auto* data = static_cast<const uint8_t*> (in.data.ext.ptr);
            event.type = Event::Type::bytes;
            event.source = { in.source.client, in.source.port };
            // Copied, because the pointer leads into alsa-lib's input buffer, which later reads
            // use again. Long messages arrive as several such events, so these bytes may be just a
            // piece.
            event.bytes.assign (data, data + in.data.ext.len);
            return ! event.bytes.empty();
        }

        default:
        {
            std::array<unsigned char, 16> bytes {};
            snd_midi_event_reset_decode (h.decoder);
            const auto length = snd_midi_event_decode (h.decoder, bytes.data(), (long) bytes.size(), &in);

            // Events that have no MIDI form, such as announcements not handled above, end here.
            if (length <= 0)
                return false;

            event.type = Event::Type::bytes;
            event.source = { in.source.client, in.source.port };
            event.bytes.assign (bytes.begin(), bytes.begin() + length);
            return true;
        }
    }
}

bool AlsaSequencerClient::readEvents (std::vector<Event>& events)
{
    auto& h = *handles;

    if (h.sequencer == nullptr)
        return false;

    // The sequencer's descriptors come first and the wake descriptor takes the one extra slot at
    // the back; the checks below depend on this order.
    const auto sequencerDescriptors = snd_seq_poll_descriptors_count (h.sequencer, POLLIN);
    std::vector<pollfd> descriptors ((size_t) sequencerDescriptors + 1);
    snd_seq_poll_descriptors (h.sequencer, descriptors.data(), (unsigned int) sequencerDescriptors, POLLIN);
    descriptors.back() = { h.wakeDescriptor, POLLIN, 0 };

    for (;;)
    {
        // In the first round every revents is still 0, so waiting events are read before any poll;
        // wake() is noticed after a poll.
        if ((descriptors.back().revents & POLLIN) != 0)
            return false;

        // The sequencer itself went away: nothing more will come.
        for (size_t index = 0; index + 1 < descriptors.size(); ++index)
            if ((descriptors[index].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
                return false;

        for (;;)
        {
            snd_seq_event_t* in = nullptr;
            const auto result = snd_seq_event_input (h.sequencer, &in);

            if (result == -ENOSPC)
            {
                // The kernel's pool overflowed: what was lost shows as a broken or missing reply.
                MidiPortTrace::trace ("AlsaSequencerClient - %s", "Input overrun.");
                continue;
            }

            // The client is opened non-blocking, so an empty queue comes back as an error here
            // instead of a wait that wake() could not end.
            if (result < 0 || in == nullptr)
                break;

            Event event;

            if (translate (in, event))
                events.push_back (std::move (event));
        }

        if (! events.empty())
            return true;

        // A poll broken off by a signal (EINTR) may not write revents; cleared ones keep old
        // results from being read as new.
        for (auto& descriptor : descriptors)
            descriptor.revents = 0;

        if (::poll (descriptors.data(), descriptors.size(), -1) < 0 && errno != EINTR)
            return false;
    }
}

void AlsaSequencerClient::wake()
{
    if (handles->wakeDescriptor >= 0)
    {
        // An eventfd takes exactly eight bytes. Its counter is not read back, so the descriptor
        // stays readable and later polls return at once too.
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write (handles->wakeDescriptor, &one, sizeof (one));
    }
}
} // namespace midi

#endif
