/*
 * Carries out the commands that exchange programs, tunings or the whole library with the
 * synthesizer. Each command describes itself as a set of steps, and one shared runner executes
 * them in a fixed order: check the selection, lock and open the library, connect, communicate,
 * record the history, close the connection, save the library. The chosen program numbers travel
 * between the steps through the selected-program singleton, a tuning slot through a local variable
 * captured by reference. The presenter collects what happened during the exchange, and its outcome
 * becomes the exit status.
 */
#include "application/patchbook/PatchbookSynthesizerCommands.h"

#include "application/PreferencesWriteWarningSetting.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PatchbookHistory.h"
#include "application/patchbook/PatchbookInterruptHandler.h"
#include "application/patchbook/PatchbookLibraryFile.h"
#include "application/patchbook/PatchbookOptionValues.h"
#include "application/patchbook/PatchbookSynthesizerConnection.h"
#include "application/patchbook/TerminalCommunicationPresenter.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "file/io/FileLock.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/engine/MidiCommunicationProcessFactory.h"
#include "midi/engine/MidiCommunicationResult.h"

#include <optional>

namespace x48061_application
{
namespace
{
using x48061_midi::MidiCommunicationManager;
using Result = midi::MidiCommunicationResult;

// A relative path is resolved against the working directory, so "bank.lib" given in /music becomes
// /music/bank.lib; getChildFile returns an absolute path unchanged. Needs at least one positional
// argument, which the command table's minimum counts ensure.
juce::File libraryArgument (const PatchbookArguments& arguments)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (arguments.getPositional (0));
}

/** The exit status of what the presenter saw; reports a failure. */
int reportOutcome (const TerminalCommunicationPresenter::Outcome& outcome)
{
    // Tested first because a declined or never started exchange has no result code worth reading;
    // both end as canceled.
    if (outcome.writeDeclined || ! outcome.ran)
        return PatchbookFailure::communication (Result::canceled, Result::getMessage (Result::canceled), {});

    if (outcome.succeeded)
        return PatchbookExitStatus::success;

    if (outcome.finalState.portsInUse)
        return PatchbookFailure::portsInUse (outcome.finalState.status);

    // Ports that could not be opened: the process never started; after an
    // automatic search that found nothing, say that.
    if (outcome.resultCode <= 0)
    {
        return PatchbookFailure::communication (Result::failedToOpenDialog, outcome.finalState.status,
                                                PatchbookSynthesizerConnection::didSearchFail()
                                                    ? PatchbookSynthesizerConnection::getSearchFailureText()
                                                    : outcome.finalState.detail);
    }

    // A positive result code selects both the message and the detail. By the help text the exit
    // status is 10 plus the result, so result 3 ends as 13.
    return PatchbookFailure::communication (outcome.resultCode, Result::getMessage (outcome.resultCode), Result::getDetail (outcome.resultCode),
                                            outcome.finalState.record);
}
} // namespace

// Every early return before the exchange leaves the library file unwritten. After the exchange the
// connection is closed in any case, and the statuses then rank: a failed exchange first, a failed
// library save next, the close status last.
int PatchbookSynthesizerCommands::runCommand (const PatchbookArguments& arguments, const Steps& steps)
{
    // Runs before the lock and the connection, so a bad program number or tuning slot is refused
    // without waiting for another command or searching for the synthesizer.
    if (steps.prepare != nullptr)
        if (const auto status = steps.prepare(); status != PatchbookExitStatus::success)
            return status;

    // A command that reads the library and writes it back holds its lock
    // from the read to the write, so that commands on one file take turns.
    std::optional<file::FileLock> libraryLock;

    // Declared outside the condition so that it lasts until the function returns, past the save at
    // the end. Receive-all saves without opening, and the write commands open without saving, so
    // neither takes this lock.
    if (steps.opensLibrary && steps.savesLibrary)
        libraryLock.emplace (libraryArgument (arguments), file::FileLock::Wait::untilFree);

    if (steps.opensLibrary)
        if (const auto status = PatchbookLibraryFile::open (libraryArgument (arguments), PatchbookLibraryFile::checksumsOf (arguments)); status != PatchbookExitStatus::success)
            return status;

    PatchbookSynthesizerConnection connection;

    if (const auto status = connection.open (arguments); status != PatchbookExitStatus::success)
        return status;

    TerminalCommunicationPresenter presenter (arguments.hasOption ("yes"));
    auto& manager = MidiCommunicationManager::getInstance();
    manager.setPresenter (&presenter);
    x48061_preferences::PreferencesWriteWarningSetting writeWarningSetting;
    manager.setWriteWarningSetting (&writeWarningSetting);

    {
        // The inner block limits the interrupt handler to the exchange itself; it is gone before
        // the presenter it refers to is detached and asked for its outcome.
        const PatchbookInterruptHandler interruptHandler (presenter);
        steps.communicate();
    }

    // The manager is a singleton that outlives this call, while the presenter and the setting are
    // locals. Without these resets it would keep pointers to destroyed objects.
    manager.setPresenter (nullptr);
    manager.setWriteWarningSetting (nullptr);
    const auto status = reportOutcome (presenter.getOutcome());

    // The records are fetched only now, after the exchange, so that a receive command records what
    // arrived and not what the library held before. This comes before the close and the save, so a
    // failure in either does not undo the entry.
    if (status == PatchbookExitStatus::success)
        PatchbookHistory::recordExchange (steps.exchange, steps.exchangedRecords());

    // Not returned at once: a received library is still saved when the virtual synthesizer's
    // memory could not be.
    const auto closeStatus = connection.close();

    if (status != PatchbookExitStatus::success)
        return status;

    if (steps.savesLibrary)
        if (const auto saveStatus = PatchbookLibraryFile::save (libraryArgument (arguments)); saveStatus != PatchbookExitStatus::success)
            return saveStatus;

    return closeStatus;
}

int PatchbookSynthesizerCommands::selectPrograms (const PatchbookArguments& arguments)
{
    juce::String reason;
    auto positionals = arguments.getPositionals();
    // The first positional is the library file. For "receive-programs LIB 3 7" the list LIB, 3, 7
    // becomes 3, 7 before it is parsed.
    positionals.remove (0);
    const auto programs = PatchbookOptionValues::parseProgramNumbers (positionals, reason);

    if (! programs.has_value())
        return PatchbookFailure::usage (reason);

    // The communicate steps pass no numbers to the manager; this selection is also what
    // selectedProgramRecords reads back for the history, so it must stay unchanged until the
    // exchange is recorded.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms (*programs);
    return PatchbookExitStatus::success;
}

int PatchbookSynthesizerCommands::selectTuning (const PatchbookArguments& arguments, int& slot)
{
    juce::String reason;
    const auto chosen = PatchbookOptionValues::parseTuningSlot (arguments, reason);

    if (! chosen.has_value())
        return PatchbookFailure::usage (reason);

    // Written only on success; the caller's variable keeps its initial 0 otherwise, and runCommand
    // returns before any step uses it.
    slot = *chosen;
    return PatchbookExitStatus::success;
}

std::vector<file::HistoryRecord> PatchbookSynthesizerCommands::selectedProgramRecords()
{
    std::vector<file::HistoryRecord> records;

    for (const auto index : ui::SelectedProgramStatus::getInstance().getSelectedPrograms())
        records.push_back (PatchbookHistory::getProgramRecord (index));

    return records;
}

int PatchbookSynthesizerCommands::receiveAll (const PatchbookArguments& arguments)
{
    // The whole library arrives, so no existing file has to be opened first and there is nothing
    // to prepare.
    return runCommand (arguments, { false, true, nullptr, [] { MidiCommunicationManager::getInstance().receiveLibrary(); },
                                    "received", PatchbookHistory::getLibraryRecords });
}

int PatchbookSynthesizerCommands::writeAll (const PatchbookArguments& arguments)
{
    return runCommand (arguments, { true, false, nullptr, [] { MidiCommunicationManager::getInstance().writeLibrary(); },
                                    "written", PatchbookHistory::getLibraryRecords });
}

int PatchbookSynthesizerCommands::receivePrograms (const PatchbookArguments& arguments)
{
    // Opens the library although it receives, because the programs that were not chosen must still
    // be there when the file is written back.
    return runCommand (arguments, { true, true, [&] { return selectPrograms (arguments); },
                                    [] { MidiCommunicationManager::getInstance().receiveSelectedPrograms(); }, "received", selectedProgramRecords });
}

int PatchbookSynthesizerCommands::writePrograms (const PatchbookArguments& arguments)
{
    return runCommand (arguments, { true, false, [&] { return selectPrograms (arguments); },
                                    [] { MidiCommunicationManager::getInstance().writeSelectedPrograms(); }, "written", selectedProgramRecords });
}

int PatchbookSynthesizerCommands::receiveTuning (const PatchbookArguments& arguments)
{
    // The lambdas capture this by reference: prepare fills it in, and the later steps read it.
    // That works because runCommand calls prepare first and finishes with all steps before this
    // function returns.
    int slot = 0;
    return runCommand (arguments, { true, true, [&] { return selectTuning (arguments, slot); },
                                    [&] { MidiCommunicationManager::getInstance().receiveTuning (slot); },
                                    "received", [&] { return std::vector { PatchbookHistory::getTuningRecord (slot) }; } });
}

int PatchbookSynthesizerCommands::writeTuning (const PatchbookArguments& arguments)
{
    int slot = 0;
    return runCommand (arguments, { true, false, [&] { return selectTuning (arguments, slot); },
                                    [&] { MidiCommunicationManager::getInstance().writeTuning (slot); },
                                    "written", [&] { return std::vector { PatchbookHistory::getTuningRecord (slot) }; } });
}

int PatchbookSynthesizerCommands::sendTuning (const PatchbookArguments& arguments)
{
    int slot = 0;
    // The menu's send hands the tuning to the live transmitter, which reports
    // nothing; here the same transmission runs as a command, so that its
    // outcome reaches the exit status.
    const auto transmit = [&]
    {
        auto& manager = MidiCommunicationManager::getInstance();

        // Running a process directly means making these two checks here. When either says no,
        // nothing is transmitted, and the exit status follows from what the presenter recorded.
        if (! manager.confirmWrite() || ! manager.checkVendorDriver())
            return;

        auto& library = x48061_data::DataCenter::getInstance().getLibrary();
        const auto index = PatchbookOptionValues::getSlotIndex (slot);
        // One slot number covers both kinds of tuning: isScaleSlot picks the kind, and
        // getSlotIndex gives the position within the library's tunings of that kind.
        auto process = PatchbookOptionValues::isScaleSlot (slot)
                           ? x48061_midi::MidiCommunicationProcessFactory::createTransmitCurrentTuneScaleProcess (library.getTuneScale (index))
                           : x48061_midi::MidiCommunicationProcessFactory::createTransmitCurrentTuneOctProcess (library.getTuneOct (index));
        manager.runProcess (*process);
    };

    return runCommand (arguments, { true, false, [&] { return selectTuning (arguments, slot); }, transmit,
                                    "written", [&] { return std::vector { PatchbookHistory::getTuningRecord (slot) }; } });
}
} // namespace x48061_application
