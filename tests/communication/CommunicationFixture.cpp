/*
 * Sets up and takes down the virtual MIDI environment the communication tests run in, and supplies
 * their helpers. SetUp puts a virtual service in place of the active one, starts a synthesizer
 * unless the test class turned that off, and links the manager to the headless presenter. Tests
 * then run commands and read the result from two sides: the synthesizer's log and memory, and the
 * status texts kept in the fixture. Device manager, communication manager, library and undo
 * history are singletons, so they are brought to a known state around each test.
 */
#include "CommunicationFixture.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/text/CBWXResource.h"
#include "data/library/DataCenter.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/engine/MidiCommunicationSession.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/port/MidiServiceRegistry.h"
#include "support/SharedStateReset.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace test
{
void CommunicationFixture::SetUp()
{
    // Created here, on the message thread, before any worker looks texts up.
    CBWXResource::getInstance();
    // Held in an optional so that a test can end the shortening early with reset(). The reset in
    // TearDown then does nothing.
    shortTimeouts.emplace (timeoutDivisor);

    service = std::make_shared<midi::VirtualMidiService>();
    midi::MidiServiceRegistry::setActiveService (service);

    // Read once, here, so a test class has to change the flag in its constructor. With the flag
    // off the list stays empty, and synth() must not be called before addSynthesizer.
    if (startsWithSynthesizer)
        addSynthesizer (synthesizerName);

    midi::MidiDeviceManager::getInstance().setProductId (x48061_midi::VirtualSynthesizer::productId);

    auto& manager = x48061_midi::MidiCommunicationManager::getInstance();
    manager.setPresenter (&presenter);
    // Commands started through the manager hand the test no process object, so their final texts
    // are copied here for later checks.
    presenter.onFinished = [this] (const auto& state, bool)
    {
        lastStatus = state.status;
        lastDetail = state.detail;
    };

    x48061_data::DataCenter::getInstance().getLibrary().initialise();
    application::ApplicationUndoManager::getInstance().clearUndoHistory();
}

void CommunicationFixture::TearDown()
{
    // The managers close their ports before the synthesizers go.
    SharedStateReset::resetAll();
    // The synthesizers were built on the service, so they go before the fixture gives up its own
    // pointer to it.
    synthesizers.clear();
    service.reset();
    shortTimeouts.reset();
}

x48061_midi::VirtualSynthesizer& CommunicationFixture::addSynthesizer (const juce::String& portName,
                                                                       x48061_midi::VirtualSynthesizer::Settings settings)
{
    // Replaces any port name the caller put into the settings.
    settings.portName = portName;
    // The list holds pointers, so the returned reference stays valid when more synthesizers are
    // added, until the list is cleared.
    return *synthesizers.emplace_back (std::make_unique<x48061_midi::VirtualSynthesizer> (service, settings));
}

std::vector<CommunicationFixture::Message> CommunicationFixture::receivedBy (x48061_midi::VirtualSynthesizer& synthesizer)
{
    std::vector<Message> messages;

    for (const auto& entry : synthesizer.getLog().getEntries())
        if (! entry.sent)
            messages.push_back (entry.bytes);

    return messages;
}

int CommunicationFixture::countReceived (uint8_t function)
{
    const auto messages = received();
    // The length is tested first so that byte 6 exists. Byte 1 keeps out universal messages such
    // as the identity request, which carry 0x7E there.
    return (int) std::count_if (messages.begin(), messages.end(), [function] (const Message& message)
                                { return message.size() > 6 && message[1] == 0x42 && message[6] == function; });
}

std::vector<int> CommunicationFixture::requestedPrograms()
{
    std::vector<int> programs;

    // The number is split into two 7-bit halves, low half first: bytes 99 and 0 give program 99,
    // bytes 2 and 1 would give 1 * 128 + 2 = 130.
    for (const auto& message : received())
        if (message.size() == 10 && message[1] == 0x42 && message[6] == 0x1C)
            programs.push_back (message[8] * 128 + message[7]);

    return programs;
}

void CommunicationFixture::useManualPorts (const juce::String& name)
{
    auto& deviceManager = midi::MidiDeviceManager::getInstance();
    deviceManager.setAutoScan (false);
    deviceManager.setInputPortName (name);
    deviceManager.setOutputPortName (name);
}

x48061_data::LibraryData CommunicationFixture::makeRandomLibrary (int seed)
{
    // The generator is seeded with the argument alone, so the same seed gives the same library
    // again and tests can tell two libraries apart by seed.
    std::mt19937 random ((unsigned) seed);
    x48061_data::LibraryData library;

    for (int p = 0; p < x48061_data::LibraryData::numPrograms; ++p)
    {
        x48061_data::ProgramData::Block block;

        for (auto& byte : block)
            byte = (uint8_t) random(); // full 8-bit values exercise the packing

        library.getProgram (p).setBlock (block.data(), block.size());
    }

    // Serves scales and octaves alike by taking the block type from its argument. The mask keeps
    // tuning bytes within 0 to 127, so 0xC5 becomes 0x45.
    const auto randomTuning = [&random] (auto& tuning)
    {
        typename std::remove_reference_t<decltype (tuning)>::Block block;

        for (auto& byte : block)
            byte = (uint8_t) (random() & 0x7F);

        tuning.setBlock (block.data(), block.size());
    };

    for (int n = 0; n < 6; ++n)
    {
        randomTuning (library.getTuneScale (n));
        randomTuning (library.getTuneOct (n));
    }

    return library;
}

bool CommunicationFixture::sameBlocks (const x48061_data::LibraryData& a, const x48061_data::LibraryData& b)
{
    for (int p = 0; p < x48061_data::LibraryData::numPrograms; ++p)
        if (a.getProgram (p).getBlock() != b.getProgram (p).getBlock())
            return false;

    for (int n = 0; n < 6; ++n)
        if (a.getTuneScale (n).getBlock() != b.getTuneScale (n).getBlock()
            || a.getTuneOct (n).getBlock() != b.getTuneOct (n).getBlock())
            return false;

    return true;
}

// The condition is tested before the deadline, so one that already holds returns true without
// sleeping.
bool CommunicationFixture::waitOnThisThread (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (patienceMs);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;

        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    return true;
}

// The session is created here and not by the presenter, so the texts are copied straight from the
// process once it has ended.
int CommunicationFixture::runUnderPresenter (midi::MidiCommunicationProcess& process)
{
    midi::MidiCommunicationSession session (process);
    session.runToCompletion();
    lastStatus = process.getStatusMessage();
    lastDetail = process.getDetailMessage();
    return session.getProcessResult();
}
} // namespace test
