/*
 * Answers a flow's message dialogs from a polling timer and gives the tests a known application to
 * run in. The timer works while a flow call is still waiting for its dialog, so a test makes its
 * script before it calls the flow. The library, the undo history and the status objects are
 * singletons shared by all tests, so they are reset before and after each one. The window and the
 * files are made on request.
 */
#include "FileFlowsFixture.h"

#include "data/actions/SetProgramDataAction.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileWriter.h"

namespace test
{
namespace
{
constexpr int pollIntervalMs = 5;
constexpr juce::uint32 patienceMs = 10000;
} // namespace

DialogScript::DialogScript (std::vector<Answer> scriptedAnswers)
    : answers (std::move (scriptedAnswers))
{
    startTimer (pollIntervalMs);
}

DialogScript::~DialogScript()
{
    stopTimer();
}

void DialogScript::timerCallback()
{
    auto* window = dynamic_cast<juce::ResizableWindow*> (juce::Component::getCurrentlyModalComponent());

    // Only message dialogs are answered; another dialog under them (one that
    // started the flow) is the test's own to drive.
    if (window == nullptr || ! window->isShowing() || dynamic_cast<AlertDialogComponent*> (window->getContentComponent()) == nullptr)
        return;

    // The safe pointer turns null when its window is deleted, so a later dialog at the same
    // address still counts as new.
    if (window == answered.getComponent())
    {
        // Unsigned subtraction gives the right age even when the millisecond counter wraps round.
        if (juce::Time::getMillisecondCounter() - answeredAt > patienceMs)
        {
            ADD_FAILURE() << "the dialog stayed open: " << window->getName();
            window->exitModalState (-1);
        }

        return;
    }

    // Noted before the click, so a callback that arrives while the click is still running does not
    // answer the same window twice.
    answered = window;
    answeredAt = juce::Time::getMillisecondCounter();

    if (isDone())
    {
        ADD_FAILURE() << "a dialog nobody expected: " << window->getName();
        window->exitModalState (-1);
        return;
    }

    // The script moves on even if the title or message differs: the mismatch fails the test, but
    // the click still lets the flow return.
    const auto& answer = answers[next++];
    auto& dialog = contentOf<AlertDialogComponent> (*window);
    EXPECT_EQ (window->getName(), answer.title);
    EXPECT_EQ (dialog.getMessageBox().getText(), answer.message);
    click (dialog.getButton (answer.button), { 10, 10 });
}

void FileFlowsFixture::resetState()
{
    library().initialise();
    undoManager().clearUndoHistory();
    application::DataEditStatus::getInstance().setModified (false);
    application::LastSavedFileStatus::getInstance().setLastSavedFile ({});
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    x48061_data::SelectedTuningSlot::getInstance().setSlot (x48061_data::SelectedTuningSlot::initialSlot);
    x48061_file::ScalaState::getInstance().resetMap();
}

void FileFlowsFixture::renameProgram (int index, const juce::String& name)
{
    undoManager().beginNewTransaction ("Rename");
    auto program = library().getProgram (index);
    program.setName (name);
    undoManager().perform (new x48061_action::SetProgramDataAction (index, program));
}

MainAppWindow& FileFlowsFixture::openWindow()
{
    auto& menus = x48061_menu::ApplicationMenuManager::getInstance();
    x48061_menu::ApplicationCommandFlows commandFlows;
    commandFlows.fileDialogs = &flows;
    menus.getCommands().setFlows (commandFlows);

    window = std::make_unique<MainAppWindow> (x48061_ui::MainWindowConnections { menus.getCommandManager(), &menus, &menus.getCommands(), &flows });
    runMessageLoopUntil ([this] { return window->isShowing(); });
    return *window;
}

bool FileFlowsFixture::titleBecomes (const juce::String& text)
{
    // Waits for the title instead of comparing at once, and reports the title found when the wait
    // runs out.
    const auto expected = "tessarine Patchbook - " + text;
    const auto became = runMessageLoopUntil ([&] { return window->getName() == expected; });

    if (! became)
        ADD_FAILURE() << "the title is " << window->getName() << ", not " << expected;

    return became;
}

juce::File FileFlowsFixture::writeLibraryFile (const juce::String& name, const juce::String& firstProgramName) const
{
    // A separate library, so the application's own data and modified mark stay as they are.
    x48061_data::LibraryData written;
    written.getProgram (0).setName (firstProgramName);
    const auto file = folder.getFile (name);
    EXPECT_EQ (x48061_file::LibraryFileWriter (&written).write (file), x48061_file::writeNoError);
    return file;
}
} // namespace test
