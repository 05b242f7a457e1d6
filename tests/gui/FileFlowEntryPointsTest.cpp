/*
 * Checks that menu commands, key presses, dropped files and command lines all end in the same file
 * flows. The picker stands in for the file dialogs: a test queues an answer before it triggers a
 * flow, and the picker records what it was asked. Message boxes are answered by a DialogScript,
 * which must be alive while the flow runs. Results are then read from the shared library, the
 * window title, the undo history and the preset manager. These are shared by the steps of a test,
 * so later steps build on what earlier ones loaded.
 */
#include "FileFlowsFixture.h"

#include "application/ApplicationStartupProcess.h"
#include "application/CommandLineProcessor.h"
#include "ui/window/ApplicationCommandIds.h"
#include "data/library/PresetData.h"
#include "file/io/FileResultCodes.h"
#include "file/presets/PresetFileWriter.h"
#include "file/library/ProgramFileWriter.h"
#include "ui/gui/window/MainComponent.h"
#include "ui/gui/window/ProgramPaneComponent.h"

namespace
{
namespace CommandIds = x48061_menu::CommandIds;

/** The roads into the file flows: menu commands and their keys, files
    dropped on the main window, and files named on a command line (at start-up
    or by a second start). */
class FileFlowEntryPointsTest : public test::FileFlowsFixture
{
protected:
    juce::File writeProgramFile (const juce::String& name, const juce::String& programName) const
    {
        x48061_data::ProgramData program;
        program.setName (programName);
        const auto file = folder.getFile (name);
        EXPECT_EQ (x48061_file::ProgramFileWriter (&program).write (file), x48061_file::writeNoError);
        return file;
    }

    // Stores an otherwise default pack. The information is fetched, changed and set back, and its
    // DataID is the key by which the tests later look for the installed pack.
    juce::File writePresetFile (const juce::String& name, const juce::String& dataID) const
    {
        x48061_data::PresetData pack;
        auto information = pack.getInformation();
        information.DataID = dataID;
        pack.setInformation (information);
        const auto file = folder.getFile (name);
        EXPECT_EQ (x48061_file::PresetFileWriter (&pack).write (file), x48061_file::writeNoError);
        return file;
    }

    // Sends the key to the main component, as if typed there, and returns whether it was handled.
    // The command modifier is Ctrl on Windows and Linux and Cmd on macOS.
    bool pressCommandKey (int key, bool shift = false)
    {
        const auto modifiers = juce::ModifierKeys::commandModifier | (shift ? juce::ModifierKeys::shiftModifier : 0);
        return test::pressKey (window->getMainComponent(), juce::KeyPress (key, juce::ModifierKeys (modifiers), 0));
    }

    // Trailing spaces are cut so that names compare equal to plain literals.
    static juce::String programName (int index) { return library().getProgram (index).getName().trimEnd(); }

    // The name of a freshly constructed program, used as the sign that a slot was not loaded or
    // was reset.
    static juce::String initialProgramName()
    {
        const x48061_data::ProgramData initial;
        return initial.getName().trimEnd();
    }
};

TEST_F (FileFlowEntryPointsTest, EachFileCommandRunsItsFlow)
{
    struct Case
    {
        int command;
        juce::String firstDialog;  // empty: the flow shows no file dialog
    };

    const Case cases[] = {
        { CommandIds::newLibrary, {} },
        { CommandIds::openLibrary, "Open Library File" },
        { CommandIds::saveLibrary, "Save Library File" },
        { CommandIds::saveLibraryAs, "Save Library File" },
        { CommandIds::loadSingleProgram, "Load Program File" },
        { CommandIds::saveSingleProgram, "Save Program File" },
        { CommandIds::loadSingleScale, "Load Scale Tuning File" },
        { CommandIds::saveSingleScale, "Save Scale Tuning File" },
        { CommandIds::importScala, "Import Scale Tuning File" },
        { CommandIds::importMap, "Import Scale Tuning Map File" },
        { CommandIds::exportScala, "Export Scale Tuning File" },
        { CommandIds::importPresetFile, "Import Preset File" },
        { CommandIds::importToneDrafterFile, "Import Tone Drafter File" },
        { CommandIds::makePresetFile, "Save Preset File" },
    };

    openWindow();
    auto& commandManager = x48061_menu::ApplicationMenuManager::getInstance().getCommandManager();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.command);
        // Forgets the previous command's dialogs, so the titles below belong to this case.
        picker.asked.clear();

        // No file means the user cancelled, which ends the flow after its first dialog and leaves
        // the library as it was for the next case. Nothing is queued for a flow without a dialog,
        // as that answer would be left for a later one.
        if (c.firstDialog.isNotEmpty())
            picker.willAnswer (std::nullopt);

        // The false asks for a synchronous call, so the dialogs are already recorded when it
        // returns.
        EXPECT_TRUE (commandManager.invokeDirectly (c.command, false));

        std::vector<juce::String> titles;

        for (const auto& asked : picker.asked)
            titles.push_back (asked.title);

        // Comparing the whole list also catches a second dialog or one that should not appear.
        EXPECT_EQ (titles, c.firstDialog.isEmpty() ? std::vector<juce::String>() : std::vector<juce::String> { c.firstDialog });
    }

    // Quit and the uninstallation ask the application to quit.
    EXPECT_TRUE (commandManager.invokeDirectly (CommandIds::quit, false));
    EXPECT_EQ (quitRequests, 1);
    // Fetched before the uninstallation, so that the folder's absence can be checked afterwards.
    const auto presetFolder = x48061_file::PresetFileManager::getInstance().getPresetFolder();
    {
        const test::DialogScript dialogs ({ uninstallQuestion (x48061_file::PresetFileManager::getInstance().getNumPresets(), 1) });
        EXPECT_TRUE (commandManager.invokeDirectly (CommandIds::uninstallPresetsAndQuit, false));
        EXPECT_TRUE (dialogs.isDone());
    }
    // The counter runs on: one request from Quit and one from the uninstallation.
    EXPECT_EQ (quitRequests, 2);
    EXPECT_FALSE (presetFolder.exists());
}

TEST_F (FileFlowEntryPointsTest, KeysSaveOpenAndStartAnew)
{
    openWindow();
    // Marks the library's content, so that the load at the end can be told from the fresh library
    // made in between.
    renameProgram (0, "Keyed");

    // Ctrl+S on the untitled library asks where to save it.
    picker.willAnswer (folder.getFile ("keyed"));
    EXPECT_TRUE (pressCommandKey ('s'));
    EXPECT_TRUE (titleBecomes ("keyed.tsrnlib"));
    EXPECT_TRUE (folder.getFile ("keyed.tsrnlib").existsAsFile());

    // Ctrl+Shift+S asks again although the library has a file.
    picker.willAnswer (folder.getFile ("second.tsrnlib"));
    EXPECT_TRUE (pressCommandKey ('s', true));
    EXPECT_TRUE (titleBecomes ("second.tsrnlib"));

    // Ctrl+N, Ctrl+O.
    EXPECT_TRUE (pressCommandKey ('n'));
    EXPECT_TRUE (titleBecomes ("Untitled"));
    EXPECT_EQ (programName (0), initialProgramName());

    picker.willAnswer (folder.getFile ("keyed.tsrnlib"));
    EXPECT_TRUE (pressCommandKey ('o'));
    EXPECT_TRUE (titleBecomes ("keyed.tsrnlib"));
    EXPECT_EQ (programName (0), "Keyed");
    EXPECT_TRUE (picker.allAnswered());
}

TEST_F (FileFlowEntryPointsTest, DroppedFilesGoThroughTheFlows)
{
    auto& mainWindow = openWindow();
    auto& content = mainWindow.getMainComponent();
    // Casting to a reference throws std::bad_cast if the first tab holds another component, so the
    // test can't go on with a wrong target.
    auto& programPane = dynamic_cast<ProgramPaneComponent&> (*content.getTabs().getTabContentComponent (0));
    // The upper-case extension checks that file types are recognised regardless of case.
    const auto program = writeProgramFile ("lead.TSRNPROG", "Lead");
    // The text file comes first and is never created: the drop has to pass over it and find the
    // program behind it.
    const juce::StringArray textThenProgram { folder.getFile ("notes.txt").getFullPathName(), program.getFullPathName() };

    // Both targets go through the same steps and must give the same results.
    for (auto* target : std::initializer_list<juce::FileDragAndDropTarget*> { &content, &programPane })
    {
        SCOPED_TRACE (target == &content ? "main component" : "program pane");
        // Resets programs and undo history, so that the second target can't pass on what the first
        // one loaded.
        library().initialise();
        undoManager().clearUndoHistory();

        // A program file needs exactly one selected program.
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 1, 2, 3 });
        ASSERT_TRUE (target->isInterestedInFileDrag (textThenProgram));
        target->filesDropped (textThenProgram, 10, 10);
        EXPECT_EQ (programName (1), initialProgramName());

        ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 2 });
        target->filesDropped (textThenProgram, 10, 10);
        EXPECT_EQ (programName (2), "Lead");
        EXPECT_EQ (undoManager().getUndoDescription(), "LoadProgram");

        // A library after the question about the loaded program.
        const auto library = writeLibraryFile ("dropped.tsrnlib", "Dropped");
        {
            // The loaded program counts as an unsaved change. Answer 2 lets the library load.
            const test::DialogScript dialogs ({ discardQuestion (2) });
            target->filesDropped ({ library.getFullPathName() }, 10, 10);
            EXPECT_TRUE (dialogs.isDone());
        }
        EXPECT_EQ (programName (0), "Dropped");
        EXPECT_TRUE (titleBecomes ("dropped.tsrnlib"));

        // A broken library shows its error and changes nothing.
        const auto broken = folder.getFile ("broken.tsrnlib");
        ASSERT_TRUE (broken.replaceWithText ("broken"));
        {
            // The script has no discard question, because the library just loaded has no changes.
            const test::DialogScript dialogs ({ fileErrorAlert ("The file is not supported format file.", broken) });
            target->filesDropped ({ broken.getFullPathName() }, 10, 10);
            EXPECT_TRUE (dialogs.isDone());
        }
        // Still the name from the drop before, which shows that the failed load left the programs
        // alone.
        EXPECT_EQ (programName (0), "Dropped");
    }

    // A preset pack is installed.
    content.filesDropped ({ writePresetFile ("pack.tsrnpreset", "Dropped Pack").getFullPathName() }, 10, 10);
    EXPECT_TRUE (x48061_file::PresetFileManager::getInstance().containsDataID ("Dropped Pack"));
    EXPECT_TRUE (picker.asked.empty()) << "drops need no file dialog";
}

TEST_F (FileFlowEntryPointsTest, CommandLineFilesGoThroughTheFlows)
{
    openWindow();

    // The hooks are filled completely before they are moved into the start-up process; this local
    // must not be used after that.
    x48061_application::ApplicationHooks hooks;
    hooks.fileOperations = std::make_unique<x48061_application::FileDialogProcessor> (picker, [this] { ++quitRequests; });
    // Looks up the selection when it is called, so the selection made further down still counts.
    hooks.getFirstSelectedProgram = [] { return ui::SelectedProgramStatus::getInstance().getSelected (0); };
    x48061_application::ApplicationStartupProcess startup (std::move (hooks));
    std::ostringstream output;
    // Each command line gets a new processor on the same start-up process, like later starts that
    // reach the running application.
    const auto process = [&] (const juce::String& commandLine) { x48061_application::CommandLineProcessor (startup, output).process (commandLine); };

    // A library with a space in its path, quoted, after an option.
    const auto library = writeLibraryFile ("My Set.tsrnlib", "From Shell");
    // The quotes keep the path with its space together as one argument.
    process ("--virtual \"" + library.getFullPathName() + "\"");
    EXPECT_EQ (programName (0), "From Shell");
    EXPECT_TRUE (titleBecomes ("My Set.tsrnlib"));
    EXPECT_TRUE (startup.wasFileOpenedFromCommandLine());

    // A program file goes into the first selected program.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 6, 3 });
    process (writeProgramFile ("bass.tsrnprog", "Bass").getFullPathName());
    EXPECT_EQ (programName (6), "Bass");
    // The star marks unsaved changes; the library keeps its file name, as loading a program
    // doesn't replace it.
    EXPECT_TRUE (titleBecomes ("My Set.tsrnlib*"));

    // With unsaved changes the library waits for the answer: Cancel keeps them.
    {
        // Answer 3 cancels here, whereas the drop test answers 2 and goes on to load.
        const test::DialogScript dialogs ({ discardQuestion (3) });
        process (writeLibraryFile ("other.tsrnlib", "Other").getFullPathName());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_EQ (programName (6), "Bass");

    // A file that cannot be read shows its error.
    {
        // The file is never written, so opening it fails before its content matters.
        const test::DialogScript dialogs ({ fileErrorAlert ("Failed to open the file.", folder.getFile ("gone.tsrnprog")) });
        process (folder.getFile ("gone.tsrnprog").getFullPathName());
        EXPECT_TRUE (dialogs.isDone());
    }

    // A preset pack is installed.
    process (writePresetFile ("shared.tsrnpreset", "Shared Pack").getFullPathName());
    EXPECT_TRUE (x48061_file::PresetFileManager::getInstance().containsDataID ("Shared Pack"));
    EXPECT_TRUE (picker.asked.empty());
}
} // namespace
