/*
 * Registers a virtual port pair and answers each message on its output port by delivering the
 * fixed reply to its input port.
 */
#include "ScriptedMidiPeer.h"

namespace test
{
ScriptedMidiPeer::ScriptedMidiPeer (midi::VirtualMidiService& serviceToUse, const juce::String& portName,
                                    std::vector<uint8_t> replyToSend)
    : service (serviceToUse), reply (std::move (replyToSend))
{
    inputPort = service.addInputPort ({ portName });
    outputPort = service.addOutputPort ({ portName },
                                        [this] (std::span<const uint8_t>) { service.deliver (inputPort, reply); });
}

ScriptedMidiPeer::~ScriptedMidiPeer()
{
    // The receiver captures this and must not outlive it.
    service.setReceiver (outputPort, {});
}
} // namespace test
