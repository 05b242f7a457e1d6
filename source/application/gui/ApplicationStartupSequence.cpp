#include "application/gui/ApplicationStartupSequence.h"

#include "application/CommandLineProcessor.h"
#include "application/DebugModeModel.h"
#include "application/JapaneseUiTranslation.h"
#include "application/PreferencesData.h"
#include "application/StoredViewPreferences.h"
#include "application/gui/ApplicationTypeface.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/text/CBWXResource.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/images/ApplicationImages.h"
#include "ui/gui/preferences/PreferencesDataUpdater.h"
#include "ui/gui/window/HeaderComponent.h"
#include "ui/language/CurrentLanguageModel.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/window/ModalDialogState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <future>

namespace x48061_application
{
using x48061_preferences::PreferencesData;
namespace PreferencesKeys = x48061_preferences::PreferencesKeys;

namespace
{
void call (const std::function<void()>& hook)
{
    if (hook != nullptr)
        hook();
}
} // namespace

void ApplicationStartupSequence::run (ApplicationStartupProcess& startup, const juce::String& commandLine)
{
    auto& hooks = startup.getHooks();

    chooseLanguageAndFonts();
    startModel (startup);

    // Before anything can change the library, and before Receive all.
    if (hooks.offerLibraryRecovery != nullptr && hooks.offerLibraryRecovery())
        startup.markLibraryRestored();

    call (hooks.createMainWindow);

    CommandLineProcessor (startup).process (commandLine);

    if (startup.isStartupCompleted())
        return;

    if (PreferencesData::getInstance().getBool (PreferencesKeys::showPresetWindow, true) && hooks.showPresetWindow != nullptr)
    {
        hooks.showPresetWindow();
        call (hooks.bringMainWindowToFront);
    }

    startup.armCompletion();
}

void ApplicationStartupSequence::chooseLanguageAndFonts()
{
    CurrentLanguageModel::getInstance().detectLanguage();

    // The interface's faces are found and read, and the main window's
    // pictures decoded (the header's resampled), on two threads of their own
    // while the desktop is set up, which mostly waits for the desktop
    // settings to say whether a dark colour scheme is on. Neither touches
    // the other's work; one after the other they would outlast that wait.
    const auto language = CurrentLanguageModel::getInstance().getLanguage();
    // The language is copied into the lambda, so the thread does not read the shared model for it.
    // launch::async makes the work start without waiting; the default policy could put it off
    // until get.
    auto interfaceFaces = std::async (std::launch::async, [language]
    {
        const auto name = ApplicationTypeface::chooseInstalledName (language);
        return std::make_pair (name, ApplicationTypeface::readInterfaceFaces (name));
    });
    auto pictures = std::async (std::launch::async, []
    {
        ui::ApplicationImages::decodeMainWindowPictures();
        HeaderComponent::preparePictures();
    });
    juce::Desktop::getInstance();

    pictures.wait();
    // get hands over the result and rethrows an exception from the thread. The font is applied
    // here, on the calling thread, after both threads have finished.
    auto [name, faces] = interfaceFaces.get();
    ApplicationTypeface::apply (name, std::move (faces));
}

void ApplicationStartupSequence::startModel (ApplicationStartupProcess& startup)
{
    auto& hooks = startup.getHooks();

    PreferencesData::getInstance().addStartupDefaults();
    createSharedObjects (hooks);

    if (hooks.setTargetModelId != nullptr)
        hooks.setTargetModelId (tessarineModelId);

    ui::FontLibrary::getInstance().registerNamedFonts();

    const x48061_preferences::PreferencesDataUpdater updater;

    if (auto* deviceManager = hooks.getMidiPortSettingsTarget != nullptr ? hooks.getMidiPortSettingsTarget() : nullptr)
        updater.applyMidiPortSettings (*deviceManager);

    updater.applyListSizes();

    call (hooks.installFactoryPresetsIfNoneInstalled);

    if (CurrentLanguageModel::getInstance().getLanguage() == CurrentLanguageModel::japanese)
        JapaneseUiTranslation::install();

    application::ApplicationUndoManager::getInstance().applyApplicationLimits();
    x48061_data::DataCenter::getInstance().getLibrary().initialise();

    // Comes after the hook that installs the factory presets, so that presets installed in this
    // very start can be picked up.
    call (hooks.reloadPresetLibrary);
}

void ApplicationStartupSequence::createSharedObjects (ApplicationHooks& hooks)
{
    CBWXResource::getInstance();
    call (hooks.createMidiDeviceManager);
    PreferencesData::getInstance();

    // Lives to the end of the process: views write their places as the
    // shared objects go at shutdown.
    static x48061_preferences::StoredViewPreferences viewPreferences;
    x48061_preferences::ViewPreferences::setCurrent (&viewPreferences);

    application::PreferencesDataChangeBroadcaster::getInstance();
    x48061_data::DataCenter::getInstance();
    DebugModeModel::getInstance();
    call (hooks.createSelectionAndCurrentProgram);
    ui::ModalDialogState::getInstance();
    call (hooks.createMenuManager);
    call (hooks.createDataBroadcastersAndStatus);
}
} // namespace x48061_application
