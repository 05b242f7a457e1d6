/*
 * Sets up the route to the synthesizer and saves the virtual synthesizer's memory at the end.
 * Opening starts the virtual synthesizer if asked for, then either names the two ports or turns on
 * the automatic search. The choice is stored in the device manager singleton, which the static
 * search methods read as well, so they work without a connection object. Closing must come after
 * the exchange, as it saves the memory as it then stands.
 */
#include "application/patchbook/PatchbookSynthesizerConnection.h"

#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "file/io/FileResultCodes.h"
#include "midi/engine/BlockingMessageLoop.h"
#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/discovery/MidiDeviceScanner.h"

#include <cmath>

namespace x48061_application
{
namespace
{
/** The model identifier the tessarine answers with, as the application sets it at start-up. */
constexpr int tessarineModelId = midi::DeviceIdentifiers::tessarineModelId;
} // namespace

int PatchbookSynthesizerConnection::openVirtualSynthesizer (const PatchbookArguments& arguments)
{
    x48061_midi::VirtualSynthesizerOptions options;

    if (! options.parse (arguments.getVirtualSynthesizerOptions()))
        return PatchbookFailure::usage (options.getError());

    if (! options.isEnabled())
        return PatchbookExitStatus::success;

    if (const auto& memoryFile = options.getMemoryFile(); memoryFile != juce::File())
    {
        // Taken before the session starts and kept as a member, so it covers the memory file from
        // loading to saving. It never waits: a second program gets a failure at once.
        memoryLock = std::make_unique<file::FileLock> (memoryFile, file::FileLock::Wait::never);

        if (! memoryLock->isHeld())
            return PatchbookFailure::fileInUse (memoryFile);
    }

    juce::String error;

    if (! session.start (options, error))
        return PatchbookFailure::usage (error);

    return PatchbookExitStatus::success;
}

int PatchbookSynthesizerConnection::open (const PatchbookArguments& arguments, Search search)
{
    if (const auto status = openVirtualSynthesizer (arguments); status != PatchbookExitStatus::success)
        return status;

    const auto input = arguments.getOptionValue ("in");
    const auto output = arguments.getOptionValue ("out");

    // Refuses one name without the other, and also an empty name: "--in=A" alone fails, and so
    // does "--in=A --out=".
    if (input.has_value() != output.has_value() || (input.has_value() && (input->isEmpty() || output->isEmpty())))
        return PatchbookFailure::usage ("give both --in=NAME and --out=NAME, or neither");

    auto& manager = midi::MidiDeviceManager::getInstance();
    manager.setProductId (tessarineModelId);

    if (input.has_value())
    {
        // Turning the search off also makes didSearchFail return false, so a port that fails to
        // open is not reported as a search without an answer.
        manager.setAutoScan (false);
        manager.setInputPortName (*input);
        manager.setOutputPortName (*output);
        return PatchbookExitStatus::success;
    }

    manager.setAutoScan (true);

    if (search == Search::now)
        runScan();

    return PatchbookExitStatus::success;
}

void PatchbookSynthesizerConnection::runScan()
{
    auto& manager = midi::MidiDeviceManager::getInstance();
    // Set here as well because this static method can be called without open.
    manager.setProductId (tessarineModelId);
    manager.startScan();
    // The scan's end arrives as a message (scanFinished), which wakes the loop.
    midi::BlockingMessageLoop::runUntil ([&manager] { return manager.isScanCompleted(); });
}

bool PatchbookSynthesizerConnection::didSearchFail()
{
    const auto& manager = midi::MidiDeviceManager::getInstance();
    return manager.isAutoScan() && ! manager.isDeviceFound();
}

juce::String PatchbookSynthesizerConnection::getSearchFailureText()
{
    // Dividing by 1000.0 keeps the fraction: 1500 ms gives "1.5 s", while 2000 ms is a whole
    // number and gives "2 s" without decimals.
    const auto seconds = midi::MidiDeviceScanner::defaultTimeoutMs / 1000.0;
    return "no answer to the device search within " + juce::String (seconds, seconds == std::floor (seconds) ? 0 : 1) + " s";
}

int PatchbookSynthesizerConnection::close()
{
    if (! session.isRunning())
        return PatchbookExitStatus::success;

    juce::String error;

    if (! session.saveMemory (error))
    {
        // Printed here because the caller receives only a status, and runCommand may return a
        // different one in its place.
        PatchbookConsole::printErrorLine (error);
        return PatchbookExitStatus::fromWriteResult (x48061_file::writeErrorWriteData);
    }

    return PatchbookExitStatus::success;
}
} // namespace x48061_application
