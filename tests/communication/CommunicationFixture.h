#pragma once

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/HeadlessCommunicationPresenter.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace test
{
/** The whole communication stack against the virtual synthesizer: the device
    manager talks to it over the real port layer, commands run through a
    headless presenter while the real message loop turns. */
class CommunicationFixture : public ::testing::Test
{
protected:
    using Message = std::vector<uint8_t>;
    using Fault = x48061_midi::VirtualSynthesizerFault;

    /** Failure scenarios wait for many timeouts: tests shorten them twentyfold. */
    static constexpr int timeoutDivisor = 20;
    /** Waits for things that happen anyway, long enough for a loaded machine. */
    static constexpr int patienceMs = 20000;
    static constexpr const char* synthesizerName = "tessarine";

    void SetUp() override;
    void TearDown() override;

    /** A virtual synthesizer on a new port pair named portName. */
    x48061_midi::VirtualSynthesizer& addSynthesizer (const juce::String& portName,
                                                     x48061_midi::VirtualSynthesizer::Settings settings = {});
    /** The synthesizer SetUp starts, unless a test class turned that off. */
    x48061_midi::VirtualSynthesizer& synth() { return *synthesizers.front(); }

    /** Manual ports: the input and output named name. */
    void useManualPorts (const juce::String& name = synthesizerName);

    /** The messages the synthesizer received from the application, in order. */
    std::vector<Message> received() { return receivedBy (synth()); }
    static std::vector<Message> receivedBy (x48061_midi::VirtualSynthesizer& synthesizer);
    int countReceived (uint8_t function);
    /** Program numbers of the dump requests the synthesizer received, in order. */
    std::vector<int> requestedPrograms();
    x48061_data::LibraryData synthMemory() const { return *synthesizers.front()->getMemory(); }

    /** A library whose every byte differs from the initial records. */
    static x48061_data::LibraryData makeRandomLibrary (int seed);
    static bool sameBlocks (const x48061_data::LibraryData& a, const x48061_data::LibraryData& b);

    /** Waits on a thread other than the message thread (for example in a
        synthesizer's message observer) until the condition holds or the
        patience is spent; returns whether it held. */
    static bool waitOnThisThread (const std::function<bool()>& condition);

    /** Runs a process under the presenter; returns the process's own result code. */
    int runUnderPresenter (midi::MidiCommunicationProcess& process);

    bool startsWithSynthesizer = true;
    std::shared_ptr<midi::VirtualMidiService> service;
    std::vector<std::unique_ptr<x48061_midi::VirtualSynthesizer>> synthesizers;
    x48061_midi::HeadlessCommunicationPresenter presenter;
    std::optional<x48061_midi::ExchangeTimeouts::ScopedShorteningForTesting> shortTimeouts;
    juce::String lastStatus;
    juce::String lastDetail;
};
} // namespace test
