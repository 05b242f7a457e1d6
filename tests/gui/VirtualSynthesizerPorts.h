#pragma once

#include "midi/MidiCommunicationManager.h"
#include "midi/MidiDeviceManager.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"

#include <memory>

namespace test
{
/** A virtual synthesizer on virtual ports that the MIDI device manager
    chooses by name (no scan), for the life of a test. Afterwards the
    communication manager and the device manager are gone and the real MIDI
    service is active again. */
class VirtualSynthesizerPorts
{
public:
    static constexpr const char* portName = "tessarine";

    VirtualSynthesizerPorts()
    {
        midi::MidiServiceRegistry::setActiveService (service);
        x48061_midi::VirtualSynthesizer::Settings settings;
        settings.portName = portName;
        synthesizer = std::make_unique<x48061_midi::VirtualSynthesizer> (service, settings);

        auto& devices = midi::MidiDeviceManager::getInstance();
        devices.setProductId (x48061_midi::VirtualSynthesizer::productId);
        devices.setAutoScan (false);
        devices.setInputPortName (portName);
        devices.setOutputPortName (portName);
    }

    ~VirtualSynthesizerPorts()
    {
        x48061_midi::MidiCommunicationManager::deleteInstance();
        midi::MidiDeviceManager::getInstance().closePorts();
        midi::MidiDeviceManager::deleteInstance();
        synthesizer.reset();
        midi::MidiServiceRegistry::setActiveService (nullptr);
    }

    x48061_midi::VirtualSynthesizer& getSynthesizer() noexcept { return *synthesizer; }

private:
    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    std::unique_ptr<x48061_midi::VirtualSynthesizer> synthesizer;
};
} // namespace test
