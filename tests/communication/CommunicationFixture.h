#pragma once

#include "SynthRig.h"
#include "midi/ExchangeTimeouts.h"
#include "midi/HeadlessCommunicationPresenter.h"

#include <gtest/gtest.h>

#include <optional>

namespace test
{
/** The whole communication stack against a tessarine on virtual ports: the
    device manager talks to it over the real port layer, commands run through a
    headless presenter while the real message loop turns. */
class CommunicationFixture : public ::testing::Test
{
protected:
    /** Failure scenarios wait for many timeouts: tests shorten them twentyfold. */
    static constexpr int timeoutDivisor = 20;

    void SetUp() override;
    void TearDown() override;

    /** Manual ports on the rig's tessarine pair. */
    void useManualPorts (const juce::String& name = "tessarine");

    /** A library whose every byte differs from the initial records. */
    static x48061_data::LibraryData makeRandomLibrary (int seed);
    static bool sameBlocks (const x48061_data::LibraryData& a, const x48061_data::LibraryData& b);

    /** Runs a process under the presenter; returns the process's own result code. */
    int runUnderPresenter (midi::MidiCommunicationProcess& process);

    SynthRig rig;
    int tessarinePair = -1;
    x48061_midi::HeadlessCommunicationPresenter presenter;
    std::optional<x48061_midi::ExchangeTimeouts::ScopedShorteningForTesting> shortTimeouts;
    juce::String lastStatus;
    juce::String lastDetail;
};
} // namespace test
