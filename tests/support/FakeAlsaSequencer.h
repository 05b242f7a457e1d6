#pragma once

#include "midi/port/AlsaSequencer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace test
{
/** Stands in for the ALSA sequencer: the test sets the ports other clients
    have, pushes the events the sequencer would deliver and sees what was
    connected and what reached the ports. Like the MIDI drivers' ports, a port
    takes an event sent to it but passes it on only while our output port is
    connected to it. Thread-safe, as the service calls it from its reading
    thread and from whoever sends. */
class FakeAlsaSequencer : public midi::AlsaSequencer
{
public:
    struct Sent
    {
        Address destination;
        bool sysEx = false;
        std::vector<uint8_t> bytes;
    };

    /** Called for every sent event, after it was recorded (for answers). */
    using SendObserver = std::function<void (const Sent&)>;

    explicit FakeAlsaSequencer (bool sequencerPresent = true);

    static Port makePort (int client, int port, const juce::String& clientName, const juce::String& portName,
                          bool readable = true, bool writable = true);

    void setPorts (std::vector<Port> ports);
    void setSendsFail (bool fail);
    void setSendObserver (SendObserver observer);

    /** Delivers an event as the sequencer would, to the reading thread. */
    void push (Event event);
    void pushBytes (Address source, std::vector<uint8_t> bytes);
    void pushAnnouncement (Event::Type type, Address port);

    juce::String getClientName() const;
    std::vector<Address> getConnectedInputs() const;
    std::vector<Address> getConnectedOutputs() const;
    /** The events that reached their port. */
    std::vector<Sent> getSent() const;
    /** Waits (on the calling thread) until some event has been sent. */
    bool waitForSent (size_t count, int timeoutMs = 20000) const;
    bool wasRead() const;

    bool open (const juce::String& clientName) override;
    std::vector<Port> listPorts() override;
    bool connectInput (Address source) override;
    void disconnectInput (Address source) override;
    bool connectOutput (Address destination) override;
    void disconnectOutput (Address destination) override;
    bool sendSysExPiece (Address destination, std::span<const uint8_t> bytes) override;
    bool sendShortMessage (Address destination, std::span<const uint8_t> bytes) override;
    bool readEvents (std::vector<Event>& events) override;
    void wake() override;

private:
    bool record (Address destination, bool sysEx, std::span<const uint8_t> bytes);

    const bool present;
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    juce::String clientName;
    std::vector<Port> ports;
    std::vector<Address> connected;
    std::vector<Address> connectedOutputs;
    std::vector<Sent> sent;
    std::deque<Event> pending;
    SendObserver sendObserver;
    bool sendsFail = false;
    bool woken = false;
    bool read = false;
};
} // namespace test
