/*
 * Checks the lock that keeps two programs from talking on the same port pair at once.
 * ForeignPortLock plays the other program: it holds the pair's lock file or tests whether that
 * file is free. A command that finds the ports taken fails at once, while a live transmission
 * waits until they are released. The last test covers how port names become lock files.
 */
#include "CommunicationFixture.h"
#include "support/ForeignPortLock.h"
#include "support/MessageLoop.h"

#include "data/library/DataCenter.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiPortLock.h"

#include <atomic>

namespace
{
using test::CommunicationFixture;
using test::ForeignPortLock;

constexpr const char* portsInUse = "The synthesizer's ports are in use by another program.";

/** Two programs of ours on one port pair would take each other's answers:
    a command claims the pair, and a second program is refused at once. */
class PortLockTest : public CommunicationFixture
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        useManualPorts();
        synth().loadMemory (makeRandomLibrary (41));
    }

    static juce::File lockFile()
    {
        // The key takes two port names; the synthesizer's pair has the same name on both sides.
        return midi::MidiPortLock::getLockFile (midi::MidiPortLock::getKey (synthesizerName, synthesizerName));
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static x48061_midi::MidiCommunicationManager& manager() { return x48061_midi::MidiCommunicationManager::getInstance(); }
};

TEST_F (PortLockTest, ACommandOnPortsAnotherProgramHoldsFailsAtOnce)
{
    ForeignPortLock otherProgram (lockFile());
    ASSERT_TRUE (otherProgram.isHeld());
    // A copy, not a reference, since auto drops the reference library() returns; otherwise the
    // comparison below would set the library against itself.
    const auto before = library();

    manager().receiveLibrary();

    EXPECT_EQ (lastStatus, portsInUse);
    EXPECT_TRUE (received().empty()) << "nothing is sent on ports another program talks on";
    EXPECT_TRUE (sameBlocks (library(), before));

    // The same command must work once the ports are free, so a refusal may not leave anything
    // behind that blocks it.
    otherProgram.release();
    manager().receiveLibrary();

    EXPECT_TRUE (sameBlocks (library(), synthMemory()));
}

TEST_F (PortLockTest, TheCommandHoldsThePortsWhileItRunsAndNotAfter)
{
    std::atomic<int> heldDuringRequests { 0 };
    synth().setMessageObserver ([&heldDuringRequests] (std::span<const uint8_t> message)
    {
        // Looks at the lock as another program would, at the moment a program request arrives.
        // Each request seen while the file is free leaves the count one short of numPrograms.
        if (message.size() == 10 && message[6] == 0x1C && ! ForeignPortLock::isFree (lockFile()))
            ++heldDuringRequests;
    });

    manager().receiveLibrary();

    EXPECT_EQ (heldDuringRequests.load(), x48061_data::LibraryData::numPrograms);
    EXPECT_TRUE (ForeignPortLock::isFree (lockFile()));
}

TEST_F (PortLockTest, LiveTransmissionWaitsForTheOtherProgram)
{
    // Live requests are dropped while the ports are closed, so without this there would be no
    // transmission to wait.
    ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    ForeignPortLock otherProgram (lockFile());
    auto& transmitter = manager().getProgramTransmitter();
    x48061_data::ProgramData program;
    program.setName ("Waited");

    manager().transmitCurrentProgram (program);

    // Sending has begun from the transmitter's view although the synthesizer has received nothing:
    // it is waiting for the lock.
    ASSERT_TRUE (test::runMessageLoopUntil ([&transmitter] { return transmitter.isSending(); }, patienceMs));
    EXPECT_TRUE (received().empty());

    otherProgram.release();

    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return countReceived (0x40) == 1; }, patienceMs));
    // The dump's arrival is not the end of the transmission; the failure count is final once the
    // thread has stopped.
    ASSERT_TRUE (test::runMessageLoopUntil ([&transmitter] { return ! transmitter.isThreadRunning(); }, patienceMs));
    EXPECT_EQ (synth().getCurrentProgram().getName().trim(), "Waited");
    EXPECT_EQ (transmitter.getNumFailures(), 0);
}

TEST_F (PortLockTest, EachPortPairHasALockFileOfItsOwnInTheRuntimeFolder)
{
    using midi::MidiPortLock;
    // Pairs that a careless mapping would merge: the same names in reverse order, and "a/b"
    // against "a_b", which become equal if the slash is just replaced. The last has names outside
    // ASCII.
    const juce::StringArray files {
        MidiPortLock::getLockFile (MidiPortLock::getKey ("a", "b")).getFullPathName(),
        MidiPortLock::getLockFile (MidiPortLock::getKey ("b", "a")).getFullPathName(),
        MidiPortLock::getLockFile (MidiPortLock::getKey ("a/b", "c")).getFullPathName(),
        MidiPortLock::getLockFile (MidiPortLock::getKey ("a_b", "c")).getFullPathName(),
        MidiPortLock::getLockFile (MidiPortLock::getKey ("シンセ", "シンセ")).getFullPathName(),
    };

    // Comparing the parent folder also shows that a slash in a port name does not turn into a
    // subfolder.
    for (const auto& path : files)
        EXPECT_EQ (juce::File (path).getParentDirectory().getFullPathName(),
                   juce::File (juce::SystemStats::getEnvironmentVariable ("XDG_RUNTIME_DIR", {})).getChildFile ("tessarine-patchbook").getFullPathName())
            << path;

    auto unique = files;
    // False keeps the comparison case-sensitive, so paths differing in case would count as
    // different.
    unique.removeDuplicates (false);
    EXPECT_EQ (unique.size(), files.size());

    // One process's users share the claim; another program's is refused.
    const MidiPortLock first (MidiPortLock::getKey ("a", "b"));
    const MidiPortLock second (MidiPortLock::getKey ("a", "b"));
    EXPECT_TRUE (first.isHeld());
    EXPECT_TRUE (second.isHeld());
    // files[0] belongs to the pair "a", "b" claimed above; files[1], the reversed pair, must stay
    // free.
    EXPECT_FALSE (ForeignPortLock::isFree (juce::File (files[0])));
    EXPECT_TRUE (ForeignPortLock::isFree (juce::File (files[1])));
}
} // namespace
