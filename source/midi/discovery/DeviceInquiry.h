#pragma once

#include "midi/engine/MidiCommunicationTask.h"

#include <array>

namespace x48061_midi
{
/** Asks who is connected (the universal identity request) and, when a
    tessarine answers, learns its global channel and version. */
class DeviceInquiry : public MidiCommunicationTask
{
public:
    explicit DeviceInquiry (CBWXMidi& midiToUse);

    /** 0 for a tessarine, 4 for another device, 3 when nobody answers. */
    int inquire();

    /** The channel the tessarine reported; 0 before a reply was accepted. */
    int getFoundChannel() const noexcept { return foundChannel; }
    const std::array<int, 3>& getVersion() const noexcept { return version; }

private:
    int foundChannel = 0;
    std::array<int, 3> version {};
};
} // namespace x48061_midi
