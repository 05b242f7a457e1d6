#include "application/gui/ApplicationStartupSequence.h"

#include "application/CommandLineProcessor.h"
#include "application/CurrentLanguageModel.h"
#include "application/DebugModeModel.h"
#include "application/JapaneseUiTranslation.h"
#include "application/PreferencesData.h"
#include "application/PreferencesDataChangeBroadcaster.h"
#include "application/PreferencesKeys.h"
#include "application/gui/ApplicationTypeface.h"
#include "application/gui/FontSearchFolders.h"
#include "application/gui/FontLibrary.h"
#include "application/gui/PreferencesDataUpdater.h"
#include "data/ApplicationUndoManager.h"
#include "data/CBWXResource.h"
#include "data/DataCenter.h"
#include "ui/gui/ApplicationImages.h"
#include "ui/ModalDialogState.h"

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

    // The font configuration is read, and the main window's pictures are
    // decoded, on a thread of its own while the desktop is set up, which
    // mostly waits for the desktop settings to say whether a dark colour
    // scheme is on. Neither touches the other's work. The UI library then
    // reads the font files of the folders chosen.
    auto fontFolders = std::async (std::launch::async, []
    {
        ui::ApplicationImages::decodeMainWindowPictures();
        return FontSearchFolders::choose (FontSearchFolders::listInstalledFonts());
    });
    juce::Desktop::getInstance();
    FontSearchFolders::apply (fontFolders.get());

    ApplicationTypeface::apply();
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

    call (hooks.reloadPresetLibrary);
}

void ApplicationStartupSequence::createSharedObjects (ApplicationHooks& hooks)
{
    CBWXResource::getInstance();
    call (hooks.createMidiDeviceManager);
    PreferencesData::getInstance();
    application::PreferencesDataChangeBroadcaster::getInstance();
    x48061_data::DataCenter::getInstance();
    DebugModeModel::getInstance();
    call (hooks.createSelectionAndCurrentProgram);
    ui::ModalDialogState::getInstance();
    call (hooks.createMenuManager);
    call (hooks.createDataBroadcastersAndStatus);
}
} // namespace x48061_application
