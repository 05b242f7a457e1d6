#pragma once

#include "midi/port/AlsaSequencer.h"
#include "midi/port/MidiService.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace midi
{
/** The MIDI service of Linux, right on the ALSA sequencer. It is one client of
    the sequencer under the name it is given, whose input pool holds a whole
    library's burst of dumps. A port is known by its client and port number;
    it is shown as "CLIENT: PORT" (the client's name, a colon, a space and the
    port's name), and when several ports of a list would show the same text, the
    second gets " (2)" appended, the third " (3)" and so on, in list order, so a
    stored name finds the first of them. An open output keeps our output port
    connected to its port. A System Exclusive message goes out in pieces the
    sequencer carries, each sent straight to its destination; one
    that the sequencer refuses fails the send. Ports that go away mark the
    handles open on them as gone at once, and listeners hear of ports coming
    and going. Without a sequencer it lists no ports and creates nothing. */
class AlsaMidiService : public MidiService
{
public:
    AlsaMidiService (std::unique_ptr<AlsaSequencer> sequencerToUse, const juce::String& clientName);
    ~AlsaMidiService() override;

    /** The text a port is shown as, before repeated texts are told apart. */
    static juce::String getDisplayName (const AlsaSequencer::Port& port);

    bool reportsDriverIdentifiers() const override { return false; }
    std::vector<MidiPortInfo> getInputPorts() override;
    std::vector<MidiPortInfo> getOutputPorts() override;
    std::unique_ptr<MidiServiceInput> openInput (int index, MidiByteConsumer& consumer) override;
    std::unique_ptr<MidiServiceOutput> openOutput (int index) override;

    void addListener (MidiServiceListener* listener) override;
    void removeListener (MidiServiceListener* listener) override;

private:
    class Input;
    class Output;

    struct ListedPort
    {
        AlsaSequencer::Address address;
        MidiPortInfo info;
    };

    std::vector<ListedPort> listPorts (bool inputs);
    void closeInput (Input& input);
    void closeOutput (Output& output);
    bool send (const Output& output, std::span<const uint8_t> message);
    void readEvents();
    void handleEvent (const AlsaSequencer::Event& event);
    /** Marks the handles on the port (port -1: on any port of the client) as gone. */
    void markGone (AlsaSequencer::Address address);

    const std::unique_ptr<AlsaSequencer> sequencer;
    const bool connected;

    // The open handles by port; guards their delivery as well.
    std::mutex handleLock;
    std::map<AlsaSequencer::Address, std::vector<Input*>> inputs;
    std::map<AlsaSequencer::Address, std::vector<Output*>> outputs;

    // The pieces of one message stay together.
    std::mutex sendLock;

    std::recursive_mutex listenerLock;
    std::vector<MidiServiceListener*> listeners;

    std::thread reader;
};
} // namespace midi
