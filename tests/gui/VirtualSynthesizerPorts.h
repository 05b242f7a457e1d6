#pragma once

#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "support/SharedStateReset.h"

#include <memory>

namespace test
{
/** A virtual synthesizer as the only MIDI service, its ports chosen by name
    in the device manager, for one test. Afterwards the shared state is reset
    (the managers close their ports before the synthesizer goes) and the real
    service is active again. */
class VirtualSynthesizerPorts
{
public:
    /** vendorDriver: the ports carry the identifiers of the maker's USB-MIDI driver. */
    explicit VirtualSynthesizerPorts (const juce::String& portName = "tessarine (virtual)", bool vendorDriver = true)
    {
        midi::MidiServiceRegistry::setActiveService (service);
        x48061_midi::VirtualSynthesizer::Settings settings;
        settings.portName = portName;
        settings.vendorDriverIdentifiers = vendorDriver;
        synthesizer = std::make_unique<x48061_midi::VirtualSynthesizer> (service, settings);

        auto& devices = midi::MidiDeviceManager::getInstance();
        devices.setProductId (x48061_midi::VirtualSynthesizer::productId);
        devices.setAutoScan (false);
        devices.setInputPortName (portName);
        devices.setOutputPortName (portName);
    }

    ~VirtualSynthesizerPorts()
    {
        SharedStateReset::resetAll();
        synthesizer.reset();
    }

    x48061_midi::VirtualSynthesizer& operator*() noexcept { return *synthesizer; }
    x48061_midi::VirtualSynthesizer* operator->() noexcept { return synthesizer.get(); }
    x48061_midi::VirtualSynthesizer& getSynthesizer() noexcept { return *synthesizer; }

private:
    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    std::unique_ptr<x48061_midi::VirtualSynthesizer> synthesizer;

    JUCE_DECLARE_NON_COPYABLE (VirtualSynthesizerPorts)
};
} // namespace test
