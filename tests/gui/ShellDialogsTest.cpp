/*
 * Checks what the shell's discard question and read-error alert show and return, by answering the
 * modal dialogs while they are open. Each test creates its ModalDialogDriver first, because the
 * call under test does not return until the dialog is answered. The driver's callback inspects the
 * window and presses a button or key, and the test then checks the returned code and whether the
 * callback ran at all. The fixture marks the data as modified for the length of each test, so that
 * there is something to ask about.
 */
#include "GuiTestSupport.h"
#include "ScriptedFilePicker.h"

#include "application/gui/FileDialogProcessor.h"
#include "data/status/DataEditStatus.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

#include <gtest/gtest.h>

namespace
{
/** The shell's questions and error alerts in the message dialog. */
class ShellDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { application::DataEditStatus::getInstance().setModified (true); }
    void TearDown() override { application::DataEditStatus::getInstance().setModified (false); }

    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
    test::ScriptedFilePicker picker;
    // The picker holds no prepared answers and the quit callback fails, so a path that opens a
    // file dialog or quits shows up as a test failure.
    x48061_application::FileDialogProcessor operations { picker, [] { FAIL() << "nothing quits here"; } };
};

TEST_F (ShellDialogsTest, DiscardCheckAsksYesNoCancel)
{
    // The result 0 lets the caller go on and 1 stops it: No gives 0, while Cancel and Escape both
    // give 1.
    const std::pair<const char*, int> answers[] = { { "No", 0 }, { "Cancel", 1 }, { "Escape", 1 } };

    for (const auto& [answer, expected] : answers)
    {
        const test::ModalDialogDriver driver ([answer = juce::String (answer)] (juce::ResizableWindow& window)
        {
            auto& dialog = test::contentOf<AlertDialogComponent> (window);
            EXPECT_EQ (window.getName(), "Confirm");
            EXPECT_EQ (dialog.getMessageBox().getText(), "Do you want to save the changes?");
            EXPECT_TRUE (dialog.getButton (2).isVisible()) << "Yes, No and Cancel";

            if (answer == "No")
                test::click (dialog.getButton (2), { 10, 10 });
            else if (answer == "Cancel")
                test::click (dialog.getButton (3), { 10, 10 });
            else
                test::pressKey (dialog, juce::KeyPress (juce::KeyPress::escapeKey));
        });

        EXPECT_EQ (operations.checkDiscard(), expected) << answer;
        EXPECT_TRUE (driver.hasActed()) << answer;
    }
}

TEST_F (ShellDialogsTest, DiscardCheckStopsWithoutAQuestionWhileAnotherDialogIsOpen)
{
    // While this scope lives another dialog counts as open, so the check has to return the Cancel
    // result, 1, by itself. The driver is there to close a question that should not appear, which
    // would otherwise hold up the test.
    const ui::ModalDialogScope otherDialog;
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window) { window.exitModalState (2); });

    EXPECT_EQ (operations.checkDiscard(), 1) << "changes are never thrown away unasked";
    EXPECT_FALSE (driver.hasActed());
}

TEST_F (ShellDialogsTest, ReadErrorsShowAnErrorWithOK)
{
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window)
    {
        auto& dialog = test::contentOf<AlertDialogComponent> (window);
        EXPECT_EQ (window.getName(), "Error");
        EXPECT_TRUE (dialog.getMessageBox().getText().isNotEmpty());
        EXPECT_FALSE (dialog.getButton (3).isVisible()) << "OK only";
        test::pressKey (dialog, juce::KeyPress (juce::KeyPress::returnKey));
    });

    operations.showReadError (1, juce::File ("/tmp/missing.tsrnlib"));
    EXPECT_TRUE (driver.hasActed());
}
} // namespace
