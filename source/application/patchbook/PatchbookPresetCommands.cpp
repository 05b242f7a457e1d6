/*
 * Lists the installed presets and installs new ones from a file. Both commands first make sure
 * that a factory preset is there if none is installed, then work through FileAccessProcessor and
 * turn its result into an exit status.
 */
#include "application/patchbook/PatchbookPresetCommands.h"

#include "application/FileAccessProcessor.h"
#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PrintableText.h"
#include "data/library/DataCenter.h"
#include "file/presets/PresetFileManager.h"

namespace x48061_application
{
// Has to run before the presets are listed or added to, so that both start from the same state as
// in the application.
void PatchbookPresetCommands::installFactoryPresetIfNoneInstalled()
{
    auto& manager = x48061_file::PresetFileManager::getInstance();

    // A remade preset index is news the user hears once.
    if (const auto report = manager.takeIndexRepairReport(); report.isNotEmpty())
        PatchbookConsole::printErrorLine ("patchbook: " + report);

    // As at the application's start, a failure here is not reported: the
    // listing or installation that follows tells what is there.
    manager.installFactoryPresetIfNoneInstalled();
}

int PatchbookPresetCommands::list (const PatchbookArguments&)
{
    installFactoryPresetIfNoneInstalled();

    // Loads the preset library after the factory step, so a preset installed just now is listed
    // too.
    if (const auto result = FileAccessProcessor().reloadPresetLibrary(); result != 0)
        return PatchbookFailure::read (result);

    const auto& manager = x48061_file::PresetFileManager::getInstance();
    const auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();

    // The same index i selects the preset and its file, so the library and the manager must be in
    // the same order. The number shown is i + 1.
    for (int i = 0; i < presets.getNumPresets(); ++i)
    {
        const auto& information = presets.getPreset (i).getInformation();
        PatchbookConsole::printLine (PrintableText::forTerminal (juce::String (i + 1) + "  " + information.DataID
                                     + "  Name: " + information.Name
                                     + "  Author: " + information.Author
                                     + "  Version: " + juce::String (information.Version)
                                     + "  Programs: " + juce::String (information.NumOfProg)
                                     + "  File: " + manager.getPresetFile (i).getFullPathName()));
    }

    return PatchbookExitStatus::success;
}

int PatchbookPresetCommands::install (const PatchbookArguments& arguments)
{
    installFactoryPresetIfNoneInstalled();

    // A relative path starts from the working directory; an absolute one stays as it is.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (arguments.getPositional (0));

    // Any result but zero is reported with the file's name and ends the command.
    if (const auto result = FileAccessProcessor().importPresetFile (file); result != 0)
        return PatchbookFailure::read (result, file);

    return PatchbookExitStatus::success;
}
} // namespace x48061_application
