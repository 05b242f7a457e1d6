#pragma once

#include "midi/port/VirtualMidiService.h"

#include <vector>

namespace test
{
/** A device on a virtual port pair that answers every message it is sent with
    the same fixed bytes, at once. It stands for devices that send what the
    tessarine never does (other models, malformed replies); the tessarine
    itself is the virtual synthesizer. */
class ScriptedMidiPeer
{
public:
    ScriptedMidiPeer (midi::VirtualMidiService& service, const juce::String& portName, std::vector<uint8_t> reply);
    ~ScriptedMidiPeer();

private:
    midi::VirtualMidiService& service;
    int inputPort = -1;
    int outputPort = -1;
    const std::vector<uint8_t> reply;
};
} // namespace test
