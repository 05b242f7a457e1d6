/*
 * Makes the window before opening the MIDI ports, and takes both down in the reverse order.
 */
#include "ui/gui/window/MainWindowManager.h"

#include "midi/discovery/MidiDeviceManager.h"

namespace x48061_ui
{
MainWindowManager::~MainWindowManager()
{
    deleteMainWindow();
}

void MainWindowManager::createMainWindow (const MainWindowConnections& connections)
{
    if (window != nullptr)
        return;

    window = std::make_unique<MainAppWindow> (connections);
    // Replaces the look and feel that the window's own constructor set. The manager's member
    // outlives the window.
    window->setLookAndFeel (&lookAndFeel);

    midi::MidiDeviceManager::getInstance().openPorts();
}

void MainWindowManager::deleteMainWindow()
{
    if (window == nullptr)
        return;

    if (auto* deviceManager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        deviceManager->closePorts();

    window.reset();
}
} // namespace x48061_ui
