/*
 * Drives the program tuning, tuning template and Scala import dialogs as a user would and checks
 * layout, stored data and undo history. A ModalDialogDriver is set up before each dialog opens;
 * its callback works the controls and closes the window, after which the test body checks the
 * library. Program tuning is stored on OK, whereas a template is applied and sent to the
 * synthesizer as soon as it is chosen. The library, undo manager and Scala map are shared state,
 * so the checks depend on the order of the steps.
 */
#include "TuningPageFixture.h"

#include "ui/window/ApplicationCommandIds.h"
#include "application/gui/ApplicationMenuManager.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/records/ProgramTuning.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/records/TuningTemplates.h"
#include "file/scala/ScalaDataImporter.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/tuning/ProgramTuningEditComponent.h"
#include "ui/gui/tuning/TuningImportComponent.h"
#include "ui/gui/tuning/TuningTemplateComponent.h"

namespace
{
namespace CommandIds = x48061_menu::CommandIds;
using test::contentOf;

auto& undoManager()
{
    return application::ApplicationUndoManager::getInstance();
}

void invoke (int commandId)
{
    // The false asks for a synchronous call, so a command that opens a modal dialog returns only
    // after the dialog is closed. The driver that closes it must therefore exist before this is
    // called.
    EXPECT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (commandId, false)) << commandId;
}

using TuningDialogsTest = test::TuningPageFixture;

TEST_F (TuningDialogsTest, ProgramTuningDialogStoresTheChosenCodeAsOneUndoStep)
{
    library().getProgram (3).setProgramTuningCode (5);
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 3 });

    struct Case
    {
        int chosenId;
        bool ok;
        int expectedCode;
    };

    // "UserScale1" is position 23 (code 128), "LM003" position 22 (code 22);
    // Cancel keeps what was there.
    const Case cases[] = { { 24, true, 128 }, { 23, true, 22 }, { 1, false, 22 }, { 35, true, 139 } };
    // Combo box ids are list positions plus one, because JUCE keeps id 0 for no selection. The
    // stored code 5 is position 5, hence id 6.
    int startId = 6;

    for (const auto& c : cases)
    {
        const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            auto& content = contentOf<ProgramTuningEditComponent> (window);
            EXPECT_EQ (window.getName(), "Edit Tuning");
            EXPECT_EQ (content.getBounds().withPosition (0, 0), juce::Rectangle<int> (0, 0, 206, 100));
            EXPECT_EQ (content.getComboBox().getBounds(), juce::Rectangle<int> (32, 24, 150, 24));
            EXPECT_EQ (content.getOkButton().getBounds(), juce::Rectangle<int> (16, 64, 78, 24));
            EXPECT_EQ (content.getCancelButton().getBounds(), juce::Rectangle<int> (112, 64, 78, 24));
            EXPECT_EQ (content.getComboBox().getNumItems(), 35);
            EXPECT_EQ (content.getComboBox().getItemText (23), "UserScale1");
            EXPECT_EQ (content.getComboBox().getItemText (34), "UserOctave6");
            EXPECT_EQ (content.getComboBox().getSelectedId(), startId);
            test::writeSnapshot (window, "program-tuning-dialog");

            // The synchronous notification makes the dialog take in the choice before the button
            // is clicked on the next lines.
            content.getComboBox().setSelectedId (c.chosenId, juce::sendNotificationSync);
            auto& button = c.ok ? content.getOkButton() : content.getCancelButton();
            test::click (button, { 10, 10 });
        });

        invoke (CommandIds::editProgramTuning);
        ASSERT_TRUE (driver.hasActed());
        EXPECT_EQ (library().getProgram (3).getProgramTuningCode(), c.expectedCode) << c.chosenId;
        // The next dialog has to open on the code just stored: 128 is position 23, so the second
        // case expects id 24. After the cancelled third case the code is still 22, so the fourth
        // expects id 23.
        startId = x48061_data::ProgramTuning::listPositionFromCode ((uint8_t) c.expectedCode) + 1;
    }

    // The code went 5, 128, 22, 139, and the cancelled case added no step. One undo therefore
    // gives 22, two more pass 128 and reach 5, and nothing is left to undo.
    undoManager().undo();
    EXPECT_EQ (library().getProgram (3).getProgramTuningCode(), 22);
    undoManager().undo();
    undoManager().undo();
    EXPECT_EQ (library().getProgram (3).getProgramTuningCode(), 5);
    EXPECT_FALSE (undoManager().canUndo());
}

TEST_F (TuningDialogsTest, ProgramTuningDialogNeedsASelectedProgram)
{
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({});
    // The driver should stay idle; it closes the dialog if one opens after all, so that the test
    // fails instead of waiting.
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window) { window.exitModalState (0); });

    ProgramTuningEditComponent::showDialog();

    EXPECT_FALSE (driver.hasActed());
    EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
}

TEST_F (TuningDialogsTest, TemplatesApplyAtOnceAndUndoOneByOne)
{
    openWindow();
    showTuningPage();
    x48061_menu::ApplicationCommandFlows flows;
    // The template command reaches the dialog through this flow. It needs the editor's model, so
    // the window has to be open before the command runs.
    flows.loadTuningTemplate = [this] { TuningTemplateComponent::showDialog (editor().getModel()); };
    x48061_menu::ApplicationMenuManager::getInstance().getCommands().setFlows (flows);

    // Templates are indexed from 0 and combo box ids from 1, so id 14 is template 13.
    const auto templateBlock = [] (int index) { return x48061_data::TuningTemplates::getTemplate (index); };
    const int choices[] = { 14, 2, 12 }; // "Reverse", "Pure Major", "Major Penta"

    const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
    {
        auto& content = contentOf<TuningTemplateComponent> (window);
        EXPECT_EQ (window.getName(), "Load Tuning Template");
        EXPECT_EQ (content.getBounds().withPosition (0, 0), juce::Rectangle<int> (0, 0, 250, 100));
        EXPECT_EQ (content.getComboBox().getBounds(), juce::Rectangle<int> (32, 24, 184, 24));
        EXPECT_EQ (content.getOkButton().getBounds(), juce::Rectangle<int> (136, 64, 78, 24));
        EXPECT_EQ (content.getComboBox().getNumItems(), 23);
        // Nothing is selected at first, so even the first choice is a change that the combo box
        // reports.
        EXPECT_EQ (content.getComboBox().getSelectedId(), 0);

        for (int id : choices)
        {
            // Each choice replaces the whole of scale 0 and forms an undo step of its own. The
            // pending messages are delivered so that work queued by the change is done before the
            // library and the synthesizer are compared.
            content.getComboBox().setSelectedId (id, juce::sendNotificationSync);
            test::deliverPendingMessages();

            // At once, so that the user hears it while the dialog is open.
            EXPECT_EQ (library().getTuneScale (0).getBlock(), templateBlock (id - 1)) << id;
            EXPECT_TRUE (synthesizerHolds (library().getTuneScale (0))) << id;
        }

        // The page's own buttons rest while the dialog is open.
        for (auto* button : { &editor().getReceiveButton(), &editor().getWriteButton(), &editor().getInitializeButton(),
                              &editor().getTemplateButton() })
            EXPECT_FALSE (button->isEnabled()) << button->getButtonText();

        test::writeSnapshot (window, "tuning-template-dialog");
        test::click (content.getOkButton(), { 10, 10 });
    });

    // The button invokes its command asynchronously, as a menu item does.
    test::click (editor().getTemplateButton(), { 10, 10 });
    // The click only queues the command, so the message loop has to run until the callback has
    // acted and the modal state is cleared. The page's buttons come back after that, which the
    // next line waits for separately.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return driver.hasActed() && ! ui::ModalDialogState::getInstance().isOpen(); }, 20000));
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return editor().getInitializeButton().isEnabled(); }));
    test::deliverPendingMessages();
    EXPECT_EQ ((int) editor().getNoteControl (1).getValue(), 62); // Major Penta on page 5: C D E G A ...

    // Two undos go back from "Major Penta" through "Pure Major" to "Reverse", id 14 and so
    // template 13. The second control then shows 59, one below middle C at 60, where "Major Penta"
    // had 62, two above it.
    undoManager().undo();
    undoManager().undo();
    test::deliverPendingMessages();
    EXPECT_EQ (library().getTuneScale (0).getBlock(), templateBlock (13));
    EXPECT_EQ ((int) editor().getNoteControl (1).getValue(), 59);

    // An octave takes the twelve keys from middle C, folded into -12 to 23.
    test::click (editor().getOctaveButton (0), { 10, 10 });
    test::deliverPendingMessages();

    const test::ModalDialogDriver octaveDriver ([&] (juce::ResizableWindow& window)
    {
        auto& content = contentOf<TuningTemplateComponent> (window);
        content.getComboBox().setSelectedId (12, juce::sendNotificationSync);
        test::click (content.getOkButton(), { 10, 10 });
    });

    test::click (editor().getTemplateButton(), { 10, 10 });
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return octaveDriver.hasActed() && ! ui::ModalDialogState::getInstance().isOpen(); }, 20000));
    // The template rises 0, 2, 4, 7, 9 in each octave, so its last two of twelve keys would be 24
    // and 26. Both lie above 23 and drop by an octave to 12 and 14.
    const int folded[] = { 0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 12, 14 };

    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (library().getTuneOct (0).getRelativeSemitone (i), folded[i]) << i;
}

TEST_F (TuningDialogsTest, ScalaImportDialogRunsTheImportCommandsAndShowsTheMap)
{
    test::TemporaryFolder folder;
    const auto map = folder.getFile ("just.kbm");
    // The map has size 0, covers keys 0 to 127, and takes 60 as its middle key and 69 at 440 Hz as
    // its reference. The scale below has two notes, 3/2 and the octave 2/1, so importing it gives
    // something clearly unlike the initial tuning.
    ASSERT_TRUE (map.replaceWithText ("! just.kbm\n0\n0\n127\n60\n69\n440.0\n12\n"));
    const auto scale = folder.getFile ("fifth.scl");
    ASSERT_TRUE (scale.replaceWithText ("! fifth.scl\nfifth\n 2\n!\n 3/2\n 2/1\n"));
    // The loaded map outlives any single importer object, so one left by an earlier test would
    // otherwise appear in the dialog's name field.
    x48061_file::ScalaDataImporter::resetMap();

    // The dialog's buttons run the commands by id; here the files stand in
    // for what the file choosers of those commands would give.
    std::vector<int> commands;
    const auto runCommand = [&] (int commandId)
    {
        commands.push_back (commandId);
        // A new importer is made for every command. The map name still shows up in the dialog, and
        // the map is still there for the scale import, because it is kept outside the object.
        x48061_file::ScalaDataImporter importer;

        if (commandId == CommandIds::importMap)
        {
            EXPECT_EQ (importer.readMap (map), 0);
        }
        else if (commandId == CommandIds::importScala)
        {
            EXPECT_EQ (importer.read (scale), 0);
        }
    };

    const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
    {
        auto& content = contentOf<TuningImportComponent> (window);
        EXPECT_EQ (window.getName(), "Import Scala");
        EXPECT_EQ (content.getBounds().withPosition (0, 0), juce::Rectangle<int> (0, 0, 470, 144));
        EXPECT_EQ (content.getImportMapButton().getBounds(), juce::Rectangle<int> (96, 24, 88, 24));
        // The clear button sits at the right edge, so that the name field
        // has room for map names of two dozen characters.
        EXPECT_EQ (content.getMapFileLabel().getBounds(), juce::Rectangle<int> (192, 24, 200, 24));
        EXPECT_EQ (content.getClearMapButton().getBounds(), juce::Rectangle<int> (400, 24, 62, 24));
        EXPECT_EQ (content.getImportScalaButton().getBounds(), juce::Rectangle<int> (96, 65, 88, 24));
        EXPECT_EQ (content.getOkButton().getBounds(), juce::Rectangle<int> (368, 112, 94, 24));
        EXPECT_EQ (content.getImportMapButton().getButtonText(), "Import");
        EXPECT_TRUE (content.getMapFileLabel().getText().isEmpty());

        test::click (content.getImportMapButton(), { 10, 10 });
        EXPECT_EQ (content.getMapFileLabel().getText(), "just.kbm");
        test::writeSnapshot (window, "scala-import-dialog");
        test::click (content.getImportScalaButton(), { 10, 10 });
        test::click (content.getClearMapButton(), { 10, 10 });
        EXPECT_TRUE (content.getMapFileLabel().getText().isEmpty());
        test::click (content.getOkButton(), { 10, 10 });
    });

    // This returns once the callback has clicked OK, so the list of commands is complete when it
    // is checked.
    TuningImportComponent::showDialog (runCommand);

    ASSERT_TRUE (driver.hasActed());
    // The dialog's clear button was clicked as well, but it adds no entry, since it empties the
    // map without running a command. The two imports appear in the order of their clicks.
    EXPECT_EQ (commands, (std::vector<int> { CommandIds::importMap, CommandIds::importScala }));
    EXPECT_NE (library().getTuneScale (0).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    EXPECT_TRUE (undoManager().canUndo());
}

TEST_F (TuningDialogsTest, ImportScalaCommandOpensTheDialog)
{
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window)
    {
        EXPECT_NE (dynamic_cast<TuningImportComponent*> (window.getContentComponent()), nullptr);
        EXPECT_TRUE (ui::ModalDialogState::getInstance().isOpen());
        test::click (contentOf<TuningImportComponent> (window).getOkButton(), { 10, 10 });
    });

    // The application's own command opens the dialog here, not a direct call to showDialog, so
    // this covers the connection between the two. When it returns, the modal state has to be
    // cleared again.
    invoke (CommandIds::openImportScalaDialog);
    EXPECT_TRUE (driver.hasActed());
    EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
}
} // namespace
