/*
 * Checks that handed-over command lines are processed at once when no dialog is open, and
 * otherwise wait and are processed in order. A callback collects the processed lines while the
 * tests open and close the shared dialog state. The message loop has to run between the steps, as
 * the waiting lines are processed from it.
 */
#include "application/HandedOverCommandLines.h"
#include "support/MessageLoop.h"
#include "ui/window/ModalDialogState.h"

#include <gtest/gtest.h>

namespace
{
using x48061_application::HandedOverCommandLines;

class HandedOverCommandLinesTest : public ::testing::Test
{
protected:
    // Closes the dialog state even after a failed assertion and delivers what that posted, so that
    // none of it reaches the next test.
    ~HandedOverCommandLinesTest() override
    {
        dialogState().setOpen (false);
        test::deliverPendingMessages();
    }

    static ui::ModalDialogState& dialogState() { return ui::ModalDialogState::getInstance(); }

    juce::StringArray processed;
};

TEST_F (HandedOverCommandLinesTest, ACommandLineIsActedOnAtOnceWithoutADialog)
{
    HandedOverCommandLines commandLines ([this] (const juce::String& line) { processed.add (line); });
    commandLines.add ("/a.tsrnlib");
    EXPECT_EQ (processed, juce::StringArray ("/a.tsrnlib"));
}

TEST_F (HandedOverCommandLinesTest, CommandLinesWaitForTheOpenDialogAndComeInTheirOrder)
{
    HandedOverCommandLines commandLines ([this] (const juce::String& line)
    {
        processed.add (line);

        // The first one asks a question of its own: the next waits for it.
        if (line == "/first.tsrnlib")
            dialogState().setOpen (true);
    });

    dialogState().setOpen (true);
    test::deliverPendingMessages();
    commandLines.add ("/first.tsrnlib");
    commandLines.add ("/second.tsrnprog");
    test::deliverPendingMessages();
    EXPECT_TRUE (processed.isEmpty()) << "kept while the dialog is open";

    dialogState().setOpen (false);
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return processed.size() == 1; }));
    // Gives the second line a chance to slip through while the first one's dialog is open.
    test::deliverPendingMessages();
    EXPECT_EQ (processed, juce::StringArray ("/first.tsrnlib"));

    dialogState().setOpen (false);
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return processed.size() == 2; }));
    EXPECT_EQ (processed, juce::StringArray ({ "/first.tsrnlib", "/second.tsrnprog" }));
}
} // namespace
