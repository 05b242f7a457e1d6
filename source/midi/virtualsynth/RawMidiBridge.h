#pragma once

#include "midi/port/MidiByteConsumer.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/MidiByteStreamSplitter.h"

#include <atomic>
#include <memory>

namespace x48061_midi
{
/** Puts the virtual synthesizer behind a raw MIDI device file (for example
    /dev/snd/midiC0D0 of a virtual sound card): the messages read from the
    device go to the synthesizer's listening port, and what the synthesizer
    sends is written to the device. Reading and writing may use two different
    devices. The file descriptors stay the caller's.

    A timing clock byte can be put into every System Exclusive message the
    synthesizer sends, after each given number of its bytes, as a MIDI
    interface that merges a clock into the stream does. */
class RawMidiBridge : private midi::MidiByteConsumer
{
public:
    enum class End
    {
        stopped,      ///< the stop descriptor became readable
        deviceClosed, ///< the device reported its end, an error or a failed write
    };

    /** synthInput and synthOutput are the synthesizer's port pair on the
        service as the application sees it (VirtualSynthesizer's indices). */
    RawMidiBridge (midi::VirtualMidiService& service, int synthInput, int synthOutput, int readDescriptor,
                   int writeDescriptor, int clockEverySysExBytes = 0);
    ~RawMidiBridge() override;

    /** False when the synthesizer's ports could not be opened. */
    bool isReady() const noexcept { return fromSynthesizer != nullptr && toSynthesizer != nullptr; }

    /** Carries messages until stopDescriptor becomes readable or the device
        ends; runs on the calling thread. */
    End run (int stopDescriptor);

private:
    void handleIncomingBytes (std::span<const uint8_t> bytes) override;
    bool writeAll (std::span<const uint8_t> bytes);
    void reportWriteFailure();

    const int readDescriptor;
    const int writeDescriptor;
    const int clockEvery;
    int wakePipe[2] { -1, -1 };
    std::atomic<bool> writeFailed { false };

    // Touched on the synthesizer's thread only.
    bool sendingSysEx = false;
    int sysExBytesSinceClock = 0;

    MidiByteStreamSplitter splitter;
    std::unique_ptr<midi::MidiServiceOutput> toSynthesizer;
    std::unique_ptr<midi::MidiServiceInput> fromSynthesizer;
};
} // namespace x48061_midi
