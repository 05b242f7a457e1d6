/*
 * Runs the start-up device search against a virtual synthesizer and checks that the ports are open
 * once the search ends, then that selecting a program reaches the synthesizer over them. The
 * fixture turns automatic scanning on and creates the communication manager before the test body
 * builds the startup process and its listener.
 */
#include "VirtualSynthesizerPorts.h"

#include "application/PreferencesTestFolder.h"
#include "application/gui/StartupScanListener.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
/** The end of the automatic device search at start-up, against the virtual
    synthesizer found by the search. */
class StartupScanListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& devices = midi::MidiDeviceManager::getInstance();
        devices.setAutoScan (true);
        x48061_midi::MidiCommunicationManager::getInstance();
    }

    test::PreferencesTestFolder preferences;
    test::VirtualSynthesizerPorts synthesizer;
};

TEST_F (StartupScanListenerTest, TheFoundPortsOpenAsSoonAsTheSearchEndsSoSelectionsReachTheSynthesizer)
{
    x48061_application::ApplicationStartupProcess startup ({});
    // The listener has to exist before startScan so that it is there when the search ends.
    const x48061_application::StartupScanListener listener (startup);
    auto& devices = midi::MidiDeviceManager::getInstance();

    devices.startScan();
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return devices.isScanCompleted(); }, 10000));
    // No messages are delivered between the end of the wait and this check, so the ports must
    // already be open when the scan counts as completed.
    EXPECT_TRUE (devices.arePortsOpen()) << "opened before any command ran";

    // Selecting a program sends it to the edit buffer.
    auto& library = x48061_data::DataCenter::getInstance().getLibrary();
    // The name is set before the selection, because selecting is what sends the program.
    library.getProgram (12).setName ("Audition");
    x48061_data::CurrentProgramData::getInstance().selectLibraryProgram (12);
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return synthesizer->getCurrentProgram().getName().trim() == "Audition"; }));

    // The library and the selection are shared by the whole process, so the test puts both back.
    x48061_data::CurrentProgramData::getInstance().clearSelection();
    library.getProgram (12).initialise();
}
} // namespace
