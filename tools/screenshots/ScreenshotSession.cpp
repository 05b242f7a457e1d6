/*
 * Brings up the main window with a preferences folder of its own and a library filled from the
 * embedded preset pack, and renders components to images. The constructor prepares the
 * preferences, language, typeface and library before it creates the window, then lets the message
 * loop run. Much of this state sits in process-wide singletons, so the order of setup and teardown
 * matters.
 */
#include "ScreenshotSession.h"

#include "ui/language/CurrentLanguageModel.h"
#include "application/JapaneseUiTranslation.h"
#include "application/PreferencesData.h"
#include "application/StoredViewPreferences.h"
#include "application/gui/ApplicationMenuManager.h"
#include "application/gui/ApplicationTypeface.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "file/presets/PresetFileReader.h"

#include "FactoryPresetData.h"

namespace
{
void startLanguageAndModel (const juce::File& preferencesFolder)
{
    using x48061_application::CurrentLanguageModel;

    // The override comes before the other steps, so that preferences they read are looked up in
    // this folder.
    x48061_preferences::PreferencesData::setFolderOverride (preferencesFolder);

    // The windows keep their values in the preferences, as in the application.
    static x48061_preferences::StoredViewPreferences viewPreferences;
    // setCurrent() keeps the pointer, so the object is static and outlives this function.
    x48061_preferences::ViewPreferences::setCurrent (&viewPreferences);
    CurrentLanguageModel::getInstance().detectLanguage();
    x48061_application::ApplicationTypeface::apply();
    ui::FontLibrary::getInstance().registerNamedFonts();

    if (CurrentLanguageModel::getInstance().getLanguage() == CurrentLanguageModel::japanese)
        x48061_application::JapaneseUiTranslation::install();
}
} // namespace

ScreenshotSession::ScreenshotSession()
{
    preferencesFolder.getFile().createDirectory();
    startLanguageAndModel (preferencesFolder.getFile());
    fillLibrary();

    auto& menuManager = x48061_menu::ApplicationMenuManager::getInstance();
    window = std::make_unique<MainAppWindow> (x48061_ui::MainWindowConnections { menuManager.getCommandManager(), &menuManager,
                                                                                 &menuManager.getCommands(), nullptr });
    settle();
}

ScreenshotSession::~ScreenshotSession()
{
    // The window goes first because it keeps its values in the preferences. The folder is deleted
    // last, when the override no longer points to it.
    window.reset();
    x48061_preferences::PreferencesData::deleteInstance();
    x48061_preferences::PreferencesData::setFolderOverride ({});
    preferencesFolder.getFile().deleteRecursively();
}

juce::ApplicationCommandManager& ScreenshotSession::getCommandManager() noexcept
{
    return x48061_menu::ApplicationMenuManager::getInstance().getCommandManager();
}

void ScreenshotSession::fillLibrary()
{
    // The library holds the factory pack's programs, so that the header and
    // the lists show real names; the pack is installed for the preset window.
    const juce::TemporaryFile packFile (".tsrnpreset");
    // The reader takes a file, so the embedded bytes go through a temporary one, which is deleted
    // when packFile goes out of scope.
    packFile.getFile().replaceWithData (FactoryPresetData::FactoryPreset_tsrnpreset, (size_t) FactoryPresetData::FactoryPreset_tsrnpresetSize);

    x48061_data::PresetData pack;
    auto& library = x48061_data::DataCenter::getInstance().getLibrary();
    library.initialise();

    // 0 means the pack was read; with any other code the library stays as initialise() left it and
    // no preset is added.
    if (x48061_file::PresetFileReader (&pack).read (packFile.getFile()) == 0)
    {
        for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
            library.getProgram (i) = pack.getProgram (i);

        x48061_data::DataCenter::getInstance().getPresetLibrary().addPreset (pack);
    }

    // Selected after the copy, so that slot 0 already holds its final program.
    x48061_data::CurrentProgramData::getInstance().selectLibraryProgram (0);
}

void ScreenshotSession::settle()
{
    // Handles pending messages, such as asynchronous updates and timers, for up to 300 ms, and
    // blocks the caller meanwhile.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
}

juce::Image ScreenshotSession::capture (juce::Component& component, float scale)
{
    // Paints the component into an image instead of grabbing the screen; a 400 x 300 component at
    // scale 2 gives 800 x 600 pixels.
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}
