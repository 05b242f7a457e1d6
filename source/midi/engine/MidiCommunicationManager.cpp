/*
 * Runs each synthesizer command on the message thread in a fixed order: the guards come first,
 * then a process made by the factory runs under the current presenter. Received data lands in a
 * local record and enters the library through the undo manager only when the result is 0, so a
 * failed or canceled receive changes nothing. Live edits take a separate path through three
 * transmitters, which share the communicating flag with the commands. While that flag is set or
 * the ports are closed, live requests are dropped.
 */
#include "midi/engine/MidiCommunicationManager.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/current/LiveTransmission.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/actions/SetLibraryDataAction.h"
#include "data/actions/SetProgramDataAction.h"
#include "data/actions/SetTuneOctDataAction.h"
#include "data/actions/SetTuneScaleDataAction.h"
#include "data/actions/TransactionNames.h"
#include "midi/engine/MidiCommunicationProcessFactory.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace x48061_midi
{
namespace
{
// Splits the selectedTuning range: 0 to 5 are octave slots, and from 6 on the scale index is the
// value minus 6, so 8 means scale 2.
constexpr int numOctaveSlots = 6;

x48061_data::LibraryData& getLibrary()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

// Returns a copy because the message loop keeps turning while a command runs, so the selection may
// change before the command ends.
std::vector<int> copySelectedPrograms()
{
    return ui::SelectedProgramStatus::getInstance().getSelectedPrograms();
}
} // namespace

// Registers this object as the target of live edits; the destructor takes the registration back.
MidiCommunicationManager::MidiCommunicationManager()
{
    x48061_data::LiveTransmission::setTarget (this);
}

MidiCommunicationManager::~MidiCommunicationManager()
{
    // Unregister before stopping, so that no new request can reach a transmitter that has just
    // been stopped.
    x48061_data::LiveTransmission::removeTarget (this);
    stopLiveTransmission();
}

void MidiCommunicationManager::setPresenter (CommunicationPresenter* newPresenter) noexcept
{
    presenter = newPresenter;
}

// The presenter is looked up at each call, so a null pointer simply brings back the headless one.
// The manager does not own a presenter that was set, so it must outlive its use here.
CommunicationPresenter& MidiCommunicationManager::getPresenter() noexcept
{
    return presenter != nullptr ? *presenter : headlessPresenter;
}

bool MidiCommunicationManager::receiveLibrary()
{
    if (! checkVendorDriver())
        return true;

    // Declared before the process that fills it, so it is also destroyed after that process.
    x48061_data::LibraryData received;
    auto process = MidiCommunicationProcessFactory::createReceiveLibraryProcess (received);

    if (runCommand (*process) == 0)
    {
        auto& undoManager = application::ApplicationUndoManager::getInstance();
        // A new transaction keeps the receive apart from earlier edits, so one undo takes back
        // just this command.
        undoManager.beginNewTransaction (x48061_action::TransactionNames::receiveLibrary);
        undoManager.perform (new x48061_action::SetLibraryDataAction (received));
        data::DataChangeBroadcaster::getInstance().notifyDataChanged();
    }

    return true;
}

bool MidiCommunicationManager::writeLibrary()
{
    // The write question comes first; a refusal skips the driver check. Either refusal still
    // returns true, because the command counts as handled.
    if (! confirmWrite() || ! checkVendorDriver())
        return true;

    auto process = MidiCommunicationProcessFactory::createWriteLibraryProcess (getLibrary());
    runCommand (*process);
    return true;
}

bool MidiCommunicationManager::receiveSelectedPrograms()
{
    if (! checkVendorDriver())
        return true;

    // One copy serves both the request and the loop below, so the programs stored are exactly
    // those asked for.
    const auto numbers = copySelectedPrograms();
    x48061_data::LibraryData received;
    auto process = MidiCommunicationProcessFactory::createReceiveSelectedProgramProcess (numbers, received);

    if (runCommand (*process) == 0)
    {
        auto& undoManager = application::ApplicationUndoManager::getInstance();
        undoManager.beginNewTransaction (x48061_action::TransactionNames::receiveSelectedPrograms);

        // One action per program, all in the transaction begun above: receiving programs 3, 17 and
        // 40 performs three actions but gives a single undo step. The data change is announced
        // once, after the last of them.
        for (const auto number : numbers)
            undoManager.perform (new x48061_action::SetProgramDataAction (number, received.getProgram (number)));

        data::DataChangeBroadcaster::getInstance().notifyDataChanged();
    }

    return true;
}

bool MidiCommunicationManager::writeSelectedPrograms()
{
    if (! confirmWrite() || ! checkVendorDriver())
        return true;

    auto process = MidiCommunicationProcessFactory::createWriteSelectedProgramProcess (copySelectedPrograms(), getLibrary());
    runCommand (*process);
    return true;
}

bool MidiCommunicationManager::receiveTuning (int selectedTuning)
{
    if (! checkVendorDriver())
        return true;

    auto& undoManager = application::ApplicationUndoManager::getInstance();

    // The caller keeps selectedTuning within 0 to 11; the only test made here is which side of 6
    // it falls on.
    if (selectedTuning < numOctaveSlots)
    {
        x48061_data::TuneOctData received;
        auto process = MidiCommunicationProcessFactory::createReceiveTuneOctProcess (selectedTuning, received);

        if (runCommand (*process) == 0)
        {
            undoManager.beginNewTransaction (x48061_action::TransactionNames::receiveTuneOct);
            undoManager.perform (new x48061_action::SetTuneOctDataAction (selectedTuning, received));
        }
    }
    else
    {
        const auto scale = selectedTuning - numOctaveSlots;
        x48061_data::TuneScaleData received;
        auto process = MidiCommunicationProcessFactory::createReceiveTuneScaleProcess (scale, received);

        if (runCommand (*process) == 0)
        {
            undoManager.beginNewTransaction (x48061_action::TransactionNames::receiveTuneScale);
            undoManager.perform (new x48061_action::SetTuneScaleDataAction (scale, received));
        }
    }

    return true;
}

bool MidiCommunicationManager::writeTuning (int selectedTuning)
{
    if (! confirmWrite() || ! checkVendorDriver())
        return true;

    auto& library = getLibrary();
    // For example, 7 sends the library's user scale 1 to scale slot 1, while 4 sends octave 4.
    auto process = selectedTuning < numOctaveSlots
                       ? MidiCommunicationProcessFactory::createTransmitTuneOctProcess (selectedTuning,
                                                                                        library.getTuneOct (selectedTuning))
                       : MidiCommunicationProcessFactory::createTransmitTuneScaleProcess (
                           selectedTuning - numOctaveSlots,
                           library.getTuneScale (selectedTuning - numOctaveSlots));
    runCommand (*process);
    return true;
}

// Passes the same guards as a write but then takes the live path instead of running a process
// under the presenter. The request can therefore still be dropped by mayTransmitLive, and the
// return value is true either way.
bool MidiCommunicationManager::transmitCurrentTuning (int selectedTuning)
{
    if (! confirmWrite() || ! checkVendorDriver())
        return true;

    auto& library = getLibrary();

    if (selectedTuning < numOctaveSlots)
        transmitCurrentTuneOct (library.getTuneOct (selectedTuning));
    else
        transmitCurrentTuneScale (library.getTuneScale (selectedTuning - numOctaveSlots));

    return true;
}

// Does not touch the communicating flag; runCommand wraps this call for that.
int MidiCommunicationManager::runProcess (midi::MidiCommunicationProcess& process)
{
    // A live transmission still running is waited for on the command's own
    // thread, so that the window goes on while a slow synthesizer answers it.
    process.setPreparation ([this] { stopLiveTransmission(); });
    return getPresenter().runCommunication (process.getTitle(), process);
}

int MidiCommunicationManager::runCommand (midi::MidiCommunicationProcess& process)
{
    // Set before the process starts, so that edits made while the presenter runs it are refused by
    // mayTransmitLive instead of competing for the ports.
    communicating.store (true);
    const auto result = runProcess (process);
    communicating.store (false);
    return result;
}

// Reached from the destructor and, as a process's preparation, from the thread that runs the
// process.
void MidiCommunicationManager::stopLiveTransmission()
{
    programTransmitter.stop();
    scaleTransmitter.stop();
    octaveTransmitter.stop();
}

bool MidiCommunicationManager::mayTransmitLive() const
{
    // With the ports still closed (at start-up, before the device search has
    // found the synthesizer) a send could only wait for an answer in vain,
    // and the next command would wait for it in turn.
    return ! isCommunicating() && midi::MidiDeviceManager::getInstance().arePortsOpen();
}

// A refused request is not kept for later; the same holds for the two methods below.
void MidiCommunicationManager::transmitCurrentProgram (const x48061_data::ProgramData& program)
{
    if (mayTransmitLive())
        programTransmitter.request (program);
}

void MidiCommunicationManager::transmitCurrentTuneScale (const x48061_data::TuneScaleData& scale)
{
    if (mayTransmitLive())
        scaleTransmitter.request (scale);
}

void MidiCommunicationManager::transmitCurrentTuneOct (const x48061_data::TuneOctData& octave)
{
    if (mayTransmitLive())
        octaveTransmitter.request (octave);
}

void MidiCommunicationManager::setWriteWarningSetting (WriteWarningSetting* setting) noexcept
{
    // The pointer is never null, so confirmWrite and getWriteWarningSetting can dereference it
    // without a check.
    writeWarning = setting != nullptr ? setting : &writeWarningInMemory;
}

bool MidiCommunicationManager::checkVendorDriver()
{
    // Only a driver known to be another one leads to a question; every other status passes
    // silently.
    if (midi::MidiDeviceManager::getInstance().getDriverStatus() != midi::MidiDeviceManager::DriverStatus::otherDriver)
        return true;

    return getPresenter().confirmDriverWarning();
}

bool MidiCommunicationManager::confirmWrite()
{
    if (! writeWarning->isWarningEnabled())
        return true;

    const auto answer = getPresenter().confirmWrite();

    // A refusal returns before the setting is stored, so a "do not confirm" ticked along with it
    // has no effect.
    if (! answer.confirmed)
        return false;

    // Ticking "do not confirm" switches the warning off.
    writeWarning->setWarningEnabled (! answer.dontConfirmNext);
    return true;
}
} // namespace x48061_midi
