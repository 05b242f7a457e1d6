#include "midi/port/JuceMidiService.h"

#include "midi/port/AlsaErrorTrace.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <mutex>

namespace midi
{
namespace
{
std::vector<MidiPortInfo> toPortInfos (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    std::vector<MidiPortInfo> ports;

    for (const auto& device : devices)
        ports.push_back ({ device.name, MidiPortInfo::unknownId, MidiPortInfo::unknownId, device.identifier });

    return ports;
}

/** JUCE hands over every complete message (it reassembles System Exclusive
    messages itself); each becomes one chunk for the consumer. */
class JuceInput : public MidiServiceInput, private juce::MidiInputCallback
{
public:
    JuceInput (const juce::String& identifier, MidiByteConsumer& consumerToUse)
        : consumer (consumerToUse), input (juce::MidiInput::openDevice (identifier, this))
    {
    }

    ~JuceInput() override
    {
        // The device is null when opening failed; openInput then drops this object without ever
        // starting it.
        if (input != nullptr)
            input->stop();
    }

    bool isOpen() const noexcept { return input != nullptr; }

    bool start() override
    {
        // Held across the start, so a callback that arrives at once waits here and then finds the
        // flag set, instead of losing its message. The device must be open.
        const std::scoped_lock lock (deliveryLock);
        started = true;
        input->start();
        return true;
    }

    bool stop() override
    {
        // The device is stopped before the lock is taken, so a callback waiting for the lock can
        // finish. Taking it afterwards waits out a delivery in progress, and later callbacks find
        // the flag cleared. A consumer must not call this while handling bytes: the lock is not
        // recursive.
        input->stop();
        const std::scoped_lock lock (deliveryLock);
        started = false;
        return true;
    }

private:
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        const std::scoped_lock lock (deliveryLock);

        // The span points into JUCE's message and is valid only during this call, so a consumer
        // that keeps the bytes must copy them.
        if (started)
            consumer.handleIncomingBytes ({ message.getRawData(), (size_t) message.getRawDataSize() });
    }

    MidiByteConsumer& consumer;
    std::mutex deliveryLock;
    bool started = false;
    // Declared last, so the device is opened after the lock and the flag exist and is destroyed
    // before them.
    std::unique_ptr<juce::MidiInput> input;
};

class JuceOutput : public MidiServiceOutput
{
public:
    explicit JuceOutput (std::unique_ptr<juce::MidiOutput> outputToUse) : output (std::move (outputToUse)) {}

    bool send (std::span<const uint8_t> message) override
    {
        if (message.empty())
            return false;

        // Keeps messages from several threads on this handle whole and one after another; another
        // handle has its own lock.
        const std::scoped_lock lock (sendLock);
        output->sendMessageNow (juce::MidiMessage (message.data(), (int) message.size()));
        return true;
    }

private:
    std::mutex sendLock;
    std::unique_ptr<juce::MidiOutput> output;
};
} // namespace

JuceMidiService::JuceMidiService()
{
    AlsaErrorTrace::install();
}

std::vector<MidiPortInfo> JuceMidiService::getInputPorts()
{
    return toPortInfos (juce::MidiInput::getAvailableDevices());
}

std::vector<MidiPortInfo> JuceMidiService::getOutputPorts()
{
    return toPortInfos (juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiServiceInput> JuceMidiService::openInput (int index, MidiByteConsumer& consumer)
{
    const auto devices = juce::MidiInput::getAvailableDevices();

    if (! juce::isPositiveAndBelow (index, devices.size()))
        return nullptr;

    auto input = std::make_unique<JuceInput> (devices[index].identifier, consumer);

    if (! input->isOpen())
        return nullptr;

    return input;
}

std::unique_ptr<MidiServiceOutput> JuceMidiService::openOutput (int index)
{
    const auto devices = juce::MidiOutput::getAvailableDevices();

    if (! juce::isPositiveAndBelow (index, devices.size()))
        return nullptr;

    auto output = juce::MidiOutput::openDevice (devices[index].identifier);
    return output != nullptr ? std::make_unique<JuceOutput> (std::move (output)) : nullptr;
}
} // namespace midi
