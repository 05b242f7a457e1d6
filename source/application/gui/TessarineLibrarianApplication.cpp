#include "application/gui/TessarineLibrarianApplication.h"

#include "application/ApplicationQuitFlow.h"
#include "application/CommandLineProcessor.h"
#include "application/FileAccessProcessor.h"
#include "application/LibraryFileMemoryStore.h"
#include "application/gui/ApplicationMenuManager.h"
#include "application/gui/ApplicationStartupSequence.h"
#include "application/gui/FileDialogProcessor.h"
#include "application/gui/LibraryRecoveryQuestion.h"
#include "data/current/CurrentProgramData.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/status/PresetDataChangeBroadcaster.h"
#include "data/status/SelectedProgramStatus.h"
#include "file/presets/PresetFileManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "ui/gui/images/ApplicationImages.h"
#include "ui/gui/presets/PresetInformationDialog.h"
#include "ui/gui/presets/PresetWindowManager.h"
#include "ui/gui/tuning/TuningTemplateComponent.h"
#include "ui/gui/window/MainWindowManager.h"
#include "ui/window/ApplicationCommandIds.h"

#include "FactoryPresetData.h"

#include <iostream>

namespace
{
juce::MemoryBlock factoryPresetBytes()
{
    return juce::MemoryBlock (FactoryPresetData::FactoryPreset_tsrnpreset, (size_t) FactoryPresetData::FactoryPreset_tsrnpresetSize);
}
} // namespace

tessarineLibrarianApplication::tessarineLibrarianApplication()
    : startup (makeApplicationHooks())
{
}

x48061_application::ApplicationHooks tessarineLibrarianApplication::makeApplicationHooks()
{
    x48061_application::ApplicationHooks hooks;

    hooks.createMidiDeviceManager = [this]
    {
        midi::MidiDeviceManager::getInstance();
        scanListener = std::make_unique<x48061_application::StartupScanListener> (startup);

        // The communication manager receives live transmission from the
        // moment it exists; its commands run in the communication window.
        x48061_midi::MidiCommunicationManager::getInstance().setPresenter (&communicationPresenter);
        x48061_midi::MidiCommunicationManager::getInstance().setWriteWarningSetting (&writeWarningSetting);
    };

    hooks.createSelectionAndCurrentProgram = []
    {
        ui::SelectedProgramStatus::getInstance();
        x48061_data::CurrentProgramData::getInstance();
    };

    // The commands' target passes the commands it does not know on to this
    // object; the flows that this object owns reach the commands here.
    hooks.createMenuManager = [this]
    {
        x48061_menu::ApplicationMenuManager::getInstance().getCommands().setFlows (makeCommandFlows());
    };

    hooks.createDataBroadcastersAndStatus = []
    {
        data::DataChangeBroadcaster::getInstance();
        data::PresetDataChangeBroadcaster::getInstance();
        application::DataEditStatus::getInstance();
        application::LastSavedFileStatus::getInstance();
    };

    hooks.setTargetModelId = [] (int modelId) { midi::MidiDeviceManager::getInstance().setProductId (modelId); };
    hooks.getMidiPortSettingsTarget = []() -> midi::MidiPortSettingsTarget* { return &midi::MidiDeviceManager::getInstance(); };
    hooks.startPortScan = [] { midi::MidiDeviceManager::getInstance().startScan(); };

    hooks.installFactoryPresetsIfNoneInstalled = [this]
    {
        // A failed installation is not reported at start-up.
        if (factoryPackInstalling.valid())
            factoryPackInstalling.get();
        else
            x48061_file::PresetFileManager::getInstance().installFactoryPresetIfNoneInstalled();
    };

    hooks.reloadPresetLibrary = [this]
    {
        x48061_application::FileAccessProcessor().reloadPresetLibrary();
        getFileDialogs().tellOfPresetIndexRepair();
    };
    hooks.offerLibraryRecovery = [] { return x48061_application::LibraryRecoveryQuestion::offer(); };
    hooks.showPresetWindow = [] { x48061_ui::PresetWindowManager::getInstance().showWindow(); };

    // The main window opens the MIDI ports as it is made and closes them as it goes.
    hooks.createMainWindow = [this]
    {
        auto& menuManager = x48061_menu::ApplicationMenuManager::getInstance();
        x48061_ui::PresetWindowManager::getInstance().setCommandKeys (menuManager.getCommandManager().getKeyMappings());
        x48061_ui::MainWindowManager::getInstance().createMainWindow ({ menuManager.getCommandManager(),
                                                                        &menuManager,
                                                                        &menuManager.getCommands(),
                                                                        startup.getHooks().fileOperations.get() });
    };

    hooks.bringMainWindowToFront = []
    {
        if (auto* window = x48061_ui::MainWindowManager::getInstance().getMainWindow())
            window->toFront (true);
    };

    hooks.deleteMainWindow = []
    {
        if (auto* manager = x48061_ui::MainWindowManager::getInstanceWithoutCreating())
            manager->deleteMainWindow();
    };

    hooks.invokeReceiveAll = []
    {
        x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (x48061_menu::CommandIds::receiveAll, false);
    };

    hooks.getFirstSelectedProgram = []
    {
        const auto& selection = ui::SelectedProgramStatus::getInstance();
        return selection.getNumSelected() > 0 ? selection.getSelected (0) : -1;
    };

    // The file flows of the commands, the command line, dropped files and quitting.
    hooks.fileOperations = std::make_unique<x48061_application::FileDialogProcessor> (filePicker, [this] { quitCleanly(); },
                                                                                  [] { return ui::PresetInformationDialog::ask(); });
    return hooks;
}

x48061_menu::ApplicationCommandFlows tessarineLibrarianApplication::makeCommandFlows()
{
    x48061_menu::ApplicationCommandFlows flows;
    flows.fileDialogs = &getFileDialogs();
    flows.getSplashImage = [] { return ui::ApplicationImages::getSplash(); };

    flows.loadTuningTemplate = []
    {
        if (auto* window = x48061_ui::MainWindowManager::getInstance().getMainWindow())
            TuningTemplateComponent::showDialog (window->getMainComponent().getTuningPane().getEditor().getModel());
    };
    return flows;
}

x48061_application::FileDialogProcessor& tessarineLibrarianApplication::getFileDialogs()
{
    // makeApplicationHooks puts them there.
    return static_cast<x48061_application::FileDialogProcessor&> (*startup.getHooks().fileOperations);
}

bool tessarineLibrarianApplication::startVirtualSynthesizer (const x48061_midi::VirtualSynthesizerOptions& options)
{
    if (! options.isEnabled())
        return true;

    // The memory file of --virtual=FILE is a library file like any other.
    x48061_midi::VirtualSynthesizerMemoryStore::setActive (std::make_unique<x48061_application::LibraryFileMemoryStore>());

    auto session = std::make_unique<x48061_midi::VirtualSynthesizerSession>();
    juce::String error;

    if (! session->start (options, error))
    {
        std::cerr << error << std::endl;
        return false;
    }

    virtualSynthesizer = std::move (session);
    return true;
}

void tessarineLibrarianApplication::startInstallingFactoryPack()
{
    auto& presets = x48061_file::PresetFileManager::getInstance();
    x48061_file::PresetFileManager::setFactoryPresetProvider (factoryPresetBytes);

    // Nothing else uses the preset files until the install step has waited
    // for this thread.
    if (presets.getNumPresets() == 0)
        factoryPackInstalling = std::async (std::launch::async, [&presets] { presets.installFactoryPresetIfNoneInstalled(); });
}

void tessarineLibrarianApplication::endWithCommandLineError()
{
    setApplicationReturnValue (2);
    quit();
}

void tessarineLibrarianApplication::endVirtualSynthesizer()
{
    // Ending the session saves the synthesizer's memory to its file.
    virtualSynthesizer.reset();
    x48061_midi::VirtualSynthesizerMemoryStore::setActive (nullptr);
}

const juce::String tessarineLibrarianApplication::getApplicationName()
{
    return "tessarine Patchbook";
}

const juce::String tessarineLibrarianApplication::getApplicationVersion()
{
    return JUCE_APPLICATION_VERSION_STRING;
}

bool tessarineLibrarianApplication::moreThanOneInstanceAllowed()
{
    // JUCE's own lock on Linux is one file in /var/tmp shared by all users, and
    // it cannot hand the command line over; the instance channel does both,
    // per user. Elsewhere JUCE keeps one instance and forwards command lines.
   #if JUCE_LINUX
    return true;
   #else
    return false;
   #endif
}

void tessarineLibrarianApplication::initialise (const juce::String& commandLine)
{
    // A bad option of the virtual synthesizer ends the program as a command-line error.
    x48061_midi::VirtualSynthesizerOptions virtualOptions;

    if (! virtualOptions.parse (getCommandLineParameterArray()))
    {
        std::cerr << virtualOptions.getError() << std::endl;
        endWithCommandLineError();
        return;
    }

    // The operating system asks a session's programs to end with SIGTERM (a
    // logout, a closed terminal with SIGHUP): they end without a question,
    // the recovery copy keeping unsaved changes. Watched before the instance
    // channel appears, so that a request is never lost once others can see
    // this instance.
    terminationWatcher = std::make_unique<application::TerminationSignalWatcher> ([this] { terminationFlow.request(); });

    handedOverCommandLines = std::make_unique<x48061_application::HandedOverCommandLines> ([this] (const juce::String& commandLine)
    {
        x48061_application::CommandLineProcessor (startup).process (commandLine);
    });

   #if JUCE_LINUX
    instanceChannel = std::make_unique<application::SingleInstanceChannel> (application::SingleInstanceChannel::getDefaultFolder());

    const auto role = instanceChannel->claim (getCommandLineForRunningInstance(),
                                              [this] (const juce::String& other) { anotherInstanceStarted (other); });

    if (role == application::SingleInstanceChannel::Role::handedOver)
    {
        instanceChannel.reset();
        quit();
        return;
    }

    if (role == application::SingleInstanceChannel::Role::unavailable)
        std::cerr << "Another instance could not be reached, or the instance folder "
                  << application::SingleInstanceChannel::getDefaultFolder().getFullPathName()
                  << " is not private; running on its own." << std::endl;
   #endif

    // Before any port is opened, so that the scan and the ports see only the
    // virtual synthesizer.
    if (! startVirtualSynthesizer (virtualOptions))
    {
        instanceChannel.reset();
        endWithCommandLineError();
        return;
    }

    startInstallingFactoryPack();
    x48061_application::ApplicationStartupSequence::run (startup, commandLine);

    // After the start-up question about a copy left by an earlier run; a run
    // ended meanwhile (by a signal during the question) leaves that copy alone.
    if (! juce::MessageManager::getInstance()->hasStopMessageBeenSent())
        recoveryKeeper = std::make_unique<x48061_application::LibraryRecoveryKeeper>();

    // The main window is drawn now instead of at the display's next refresh,
    // so that it shows as soon as start-up has built it.
    if (auto* windows = x48061_ui::MainWindowManager::getInstanceWithoutCreating())
        if (auto* window = windows->getMainWindow(); window != nullptr && window->getPeer() != nullptr)
            window->getPeer()->performAnyPendingRepaintsNow();
}

void tessarineLibrarianApplication::shutdown()
{
    terminationWatcher.reset();
    recoveryKeeper.reset();
    instanceChannel.reset();
    handedOverCommandLines.reset();

    if (const auto& deleteMainWindow = startup.getHooks().deleteMainWindow)
        deleteMainWindow();

    // An open preset window opens again at the next start.
    if (auto* presetWindows = x48061_ui::PresetWindowManager::getInstanceWithoutCreating())
        presetWindows->deleteWindowKeepingItsState();

    scanListener.reset();

    if (auto* communication = x48061_midi::MidiCommunicationManager::getInstanceWithoutCreating())
    {
        communication->setPresenter (nullptr);
        communication->setWriteWarningSetting (nullptr);
    }

    // After the ports are closed: the virtual synthesizer's memory is saved.
    endVirtualSynthesizer();
}

void tessarineLibrarianApplication::anotherInstanceStarted (const juce::String& commandLine)
{
    if (handedOverCommandLines != nullptr)
        handedOverCommandLines->add (commandLine);
}

void tessarineLibrarianApplication::systemRequestedQuit()
{
    if (x48061_application::ApplicationQuitFlow::mayQuit (startup.getHooks(), true))
        quitCleanly();
}

void tessarineLibrarianApplication::quitCleanly()
{
    if (recoveryKeeper != nullptr)
        recoveryKeeper->discard();

    quit();
}

void tessarineLibrarianApplication::quitKeepingRecoveryCopy()
{
    if (recoveryKeeper != nullptr)
        recoveryKeeper->updateNow();

    quit();
}

juce::String tessarineLibrarianApplication::getCommandLineForRunningInstance() const
{
    juce::StringArray arguments;

    for (auto argument : getCommandLineParameterArray())
    {
        if (! argument.startsWith ("-") && ! juce::File::isAbsolutePath (argument))
            argument = juce::File::getCurrentWorkingDirectory().getChildFile (argument).getFullPathName();

        arguments.add (argument.containsChar (' ') ? argument.quoted() : argument);
    }

    return arguments.joinIntoString (" ");
}
