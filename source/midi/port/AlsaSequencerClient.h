#pragma once

#include "midi/port/AlsaSequencer.h"

#include <memory>
#include <mutex>

namespace midi
{
/** The ALSA sequencer through alsa-lib: one client with one input port that
    other ports are connected to, one output port that is connected to the
    ports it sends to and from which events go directly to their destination, and a connection to the system's announce port that
    tells of ports coming and going. */
class AlsaSequencerClient : public AlsaSequencer
{
public:
    /** Input and output pools of the client, in events: the kernel's upper
        limit (its default is 200 in, 500 out). */
    static constexpr int poolEvents = 2000;
    /** The library's reading buffer between the kernel and the reading thread. */
    static constexpr size_t inputBufferBytes = 256 * 1024;

    AlsaSequencerClient();
    ~AlsaSequencerClient() override;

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
    struct Handles;

    /** Turns one incoming event into what the service understands; false for
        events of no interest. */
    bool translate (const void* alsaEvent, Event& event);

    std::unique_ptr<Handles> handles;
    // Guards every call but the reading ones: alsa-lib's output buffer and
    // encoder are not for several threads at once.
    std::mutex callLock;
};
} // namespace midi
