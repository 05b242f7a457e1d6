/*
 * Prints the MIDI ports of the active service, or searches for the synthesizer and prints the
 * ports it was found on. Both commands first let the connection open a virtual synthesizer as the
 * arguments ask, and end early if that fails. The search leaves its result in the shared
 * MidiDeviceManager, from which scan reads it.
 */
#include "application/patchbook/PatchbookPortCommands.h"

#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PatchbookSynthesizerConnection.h"
#include "data/text/CBWXResource.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/port/MidiServiceRegistry.h"

namespace x48061_application
{
namespace
{
// The printed numbers are positions in the service's list and start at 0, the same indices that
// scan prints.
void printPorts (const juce::String& heading, const std::vector<midi::MidiPortInfo>& ports)
{
    PatchbookConsole::printLine (heading);

    for (size_t i = 0; i < ports.size(); ++i)
        PatchbookConsole::printLine ("  " + juce::String ((int) i) + "  " + ports[i].name);
}

// An index outside the list, such as -1, gives an empty name instead of an invalid access.
juce::String portName (const std::vector<midi::MidiPortInfo>& ports, int index)
{
    return juce::isPositiveAndBelow (index, (int) ports.size()) ? ports[(size_t) index].name : juce::String();
}
} // namespace

int PatchbookPortCommands::listPorts (const PatchbookArguments& arguments)
{
    PatchbookSynthesizerConnection connection;

    if (const auto status = connection.openVirtualSynthesizer (arguments); status != PatchbookExitStatus::success)
        return status;

    const auto service = midi::MidiServiceRegistry::getActiveService();
    printPorts ("Inputs", service->getInputPorts());
    printPorts ("Outputs", service->getOutputPorts());
    // The status of closing becomes the command's status, so a failure there shows even after the
    // ports are printed.
    return connection.close();
}

int PatchbookPortCommands::scan (const PatchbookArguments& arguments)
{
    PatchbookSynthesizerConnection connection;

    if (const auto status = connection.openVirtualSynthesizer (arguments); status != PatchbookExitStatus::success)
        return status;

    PatchbookSynthesizerConnection::runScan();
    auto& manager = midi::MidiDeviceManager::getInstance();
    // Closes before the result is judged, so the connection is closed on both paths below. A
    // search that found nothing takes precedence over this status.
    const auto closeStatus = connection.close();

    if (! manager.isDeviceFound())
        return PatchbookFailure::communication (midi::MidiCommunicationResult::timeout,
                                                CBWXResource::getInstance().getText ("ConnectionErrorNotFoundtessarine"),
                                                PatchbookSynthesizerConnection::getSearchFailureText());

    const auto service = midi::MidiServiceRegistry::getActiveService();
    PatchbookConsole::printLine ("Input:  " + juce::String (manager.getInputPortIndex()) + "  "
                                 + portName (service->getInputPorts(), manager.getInputPortIndex()));
    PatchbookConsole::printLine ("Output: " + juce::String (manager.getOutputPortIndex()) + "  "
                                 + portName (service->getOutputPorts(), manager.getOutputPortIndex()));
    // The ports are printed whatever closing returned; its status still decides the exit.
    return closeStatus;
}
} // namespace x48061_application
