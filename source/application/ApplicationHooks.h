#pragma once

#include "midi/discovery/MidiPortSettingsTarget.h"
#include "ui/window/ShellFileOperations.h"

#include <functional>
#include <memory>

namespace x48061_application
{
/** The places where subsystems outside the shell plug into start-up, the
    command line, quitting and shutdown. An empty hook is a subsystem that this
    build does not have; the sequence goes on without it. */
struct ApplicationHooks
{
    // Shared objects created during start-up, each at its place in the order.
    std::function<void()> createMidiDeviceManager;            // right after the localisation resource
    std::function<void()> createSelectionAndCurrentProgram;   // selected-program status, current program data
    std::function<void()> createMenuManager;                  // right after the modal dialog state
    std::function<void()> createDataBroadcastersAndStatus;    // data change broadcasters, edit and saved-file status

    // MIDI device manager.
    std::function<void (int modelId)> setTargetModelId;
    std::function<midi::MidiPortSettingsTarget*()> getMidiPortSettingsTarget;
    /** Starts the automatic port scan. Its end must reach
        ApplicationStartupProcess::deviceScanCompleted(). */
    std::function<void()> startPortScan;

    // Preset packs.
    std::function<void()> installFactoryPresetsIfNoneInstalled;
    std::function<void()> reloadPresetLibrary;
    std::function<void()> showPresetWindow;

    /** Offers the recovery copy that a run which did not end properly left;
        true when the library was restored from it. */
    std::function<bool()> offerLibraryRecovery;

    // Main window: creating it opens the MIDI ports, deleting it closes them.
    std::function<void()> createMainWindow;
    std::function<void()> bringMainWindowToFront;
    std::function<void()> deleteMainWindow;

    /** Runs command 26, "Receive all", through the command manager. */
    std::function<void()> invokeReceiveAll;

    /** The first selected program of the list, or -1 when none is selected. */
    std::function<int()> getFirstSelectedProgram;

    std::unique_ptr<ShellFileOperations> fileOperations;
};
} // namespace x48061_application
