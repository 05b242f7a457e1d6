#pragma once

#include "midi/port/MidiService.h"

namespace midi
{
/** The operating system's MIDI service through juce::MidiInput and
    juce::MidiOutput (the ALSA sequencer on Linux). Ports are listed in the order
    JUCE reports them; JUCE does not tell driver identifiers, so they stay
    unknown. It only connects to existing ports and never creates ports of its
    own; without a sequencer it lists no ports. */
class JuceMidiService : public MidiService
{
public:
    /** Routes the ALSA library's own error lines to the port trace, so that a
        machine without a sequencer does not get them on standard error. */
    JuceMidiService();

    bool reportsDriverIdentifiers() const override { return false; }
    std::vector<MidiPortInfo> getInputPorts() override;
    std::vector<MidiPortInfo> getOutputPorts() override;

    std::unique_ptr<MidiServiceInput> openInput (int index, MidiByteConsumer& consumer) override;
    std::unique_ptr<MidiServiceOutput> openOutput (int index) override;
};
} // namespace midi
