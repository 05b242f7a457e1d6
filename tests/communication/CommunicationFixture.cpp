#include "CommunicationFixture.h"

#include "application/CBWXResource.h"
#include "data/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "midi/MidiCommunicationManager.h"
#include "midi/MidiCommunicationSession.h"
#include "midi/MidiDeviceManager.h"
#include "midi/WriteWarningPreference.h"

#include <random>

namespace test
{
void CommunicationFixture::SetUp()
{
    // Created here, on the message thread, before any worker looks texts up.
    CBWXResource::getInstance();
    shortTimeouts.emplace (timeoutDivisor);

    tessarinePair = rig.addPortPair ("tessarine");
    rig.attachTo (tessarinePair);

    auto& deviceManager = midi::MidiDeviceManager::getInstance();
    deviceManager.setProductId (SynthRig::productId);

    auto& manager = x48061_midi::MidiCommunicationManager::getInstance();
    manager.setPresenter (&presenter);
    presenter.onFinished = [this] (const auto& state, bool)
    {
        lastStatus = state.status;
        lastDetail = state.detail;
    };

    x48061_midi::WriteWarningPreference::setWarningEnabled (true);
    x48061_data::DataCenter::getInstance().getLibrary().initialise();
    application::ApplicationUndoManager::getInstance().clearUndoHistory();
}

void CommunicationFixture::TearDown()
{
    x48061_midi::MidiCommunicationManager::deleteInstance();
    midi::MidiDeviceManager::deleteInstance();
    shortTimeouts.reset();
}

void CommunicationFixture::useManualPorts (const juce::String& name)
{
    auto& deviceManager = midi::MidiDeviceManager::getInstance();
    deviceManager.setAutoScan (false);
    deviceManager.setInputPortName (name + " IN");
    deviceManager.setOutputPortName (name + " OUT");
}

x48061_data::LibraryData CommunicationFixture::makeRandomLibrary (int seed)
{
    std::mt19937 random ((unsigned) seed);
    x48061_data::LibraryData library;

    for (int p = 0; p < x48061_data::LibraryData::numPrograms; ++p)
    {
        x48061_data::ProgramData::Block block;

        for (auto& byte : block)
            byte = (uint8_t) random(); // full 8-bit values exercise the packing

        library.getProgram (p).setBlock (block.data(), block.size());
    }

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

int CommunicationFixture::runUnderPresenter (midi::MidiCommunicationProcess& process)
{
    midi::MidiCommunicationSession session (process);
    session.runToCompletion();
    lastStatus = process.getStatusMessage();
    lastDetail = process.getDetailMessage();
    return session.getProcessResult();
}
} // namespace test
