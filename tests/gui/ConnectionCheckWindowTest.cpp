/*
 * Drives the modal connection check window from its menu command to its closing. Each test passes
 * runWindow a callback that acts while the window is open, and results needed later go into locals
 * captured by reference, to be checked once the window is gone. The check runs while the message
 * loop turns, so the callbacks pump that loop until the report reaches the state they need. Faults
 * and the interface language have to be set before the window opens.
 */
#include "SynthesizerCommandFixture.h"

#include "ui/window/ApplicationCommandIds.h"
#include "support/MessageLoop.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/ConnectionCheckComponent.h"

namespace
{
namespace CommandIds = x48061_menu::CommandIds;
using Fault = x48061_midi::VirtualSynthesizerFault;

class ConnectionCheckWindowTest : public test::SynthesizerCommandFixture
{
protected:
    /** Opens the window from the menu command and lets the test act in it. */
    void runWindow (const std::function<void (juce::ResizableWindow&, ConnectionCheckComponent&)>& act)
    {
        // Has to exist before the command is invoked: the lines after invoke already expect the
        // callback to have run and no modal dialog to be left.
        const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            act (window, test::contentOf<ConnectionCheckComponent> (window));
        });

        invoke (CommandIds::checkConnection);

        EXPECT_TRUE (driver.hasActed());
        EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
    }
};

TEST_F (ConnectionCheckWindowTest, RunsFromTheMenuAndCopiesItsReport)
{
    synthesizer->addFault ({ Fault::Kind::echo, Fault::Target::any, 0, Fault::always });
    // A known marker, so an equal report at the end proves the button wrote to the clipboard.
    juce::SystemClipboard::copyTextToClipboard ("before");
    juce::String copied;
    juce::String report;

    runWindow ([&] (juce::ResizableWindow& window, ConnectionCheckComponent& content)
    {
        EXPECT_EQ (window.getName(), "Check Connection");
        EXPECT_TRUE (window.isCurrentlyModal (false));
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return content.isCheckFinished(); }, 20000));

        report = content.getReportText();

        for (const auto& line : juce::StringArray::fromLines (report.upToLastOccurrenceOf ("\nOverall", false, false)))
            EXPECT_TRUE (content.getReportEditor().getText().contains (line.trim())) << "the window shows " << line;

        test::click (content.getCopyButton(), content.getCopyButton().getLocalBounds().getCentre());
        copied = juce::SystemClipboard::getTextFromClipboard();
        test::pressKey (content, juce::KeyPress (juce::KeyPress::returnKey));
    });

    EXPECT_TRUE (report.contains ("5. MIDI loop: warning")) << report;
    EXPECT_TRUE (report.contains ("6. Repeated request: ok")) << report;
    EXPECT_EQ (copied, report);
}

TEST_F (ConnectionCheckWindowTest, EscapeWhileItRunsStopsTheCheckAndCloses)
{
    // The identity request waits its whole time, so the check is surely still running when Escape comes.
    const x48061_midi::ExchangeTimeouts::ScopedShorteningForTesting fullTimeouts { 1 };
    synthesizer->addFault ({ Fault::Kind::silent, Fault::Target::identity, 0, Fault::always });
    // Starts as true so that the last expectation also fails if the wait below gives up and leaves
    // the callback early.
    bool finishedAtEscape = true;

    runWindow ([&] (juce::ResizableWindow&, ConnectionCheckComponent& content)
    {
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return content.getReportText().contains ("2. Automatic search: ok"); }, 20000));
        // Read before the key press, since Escape itself ends the check.
        finishedAtEscape = content.isCheckFinished();
        test::pressKey (content, juce::KeyPress (juce::KeyPress::escapeKey));
        EXPECT_FALSE (content.getCloseButton().isEnabled()) << "waits for the running exchange";
    });

    EXPECT_FALSE (finishedAtEscape);
}

TEST_F (ConnectionCheckWindowTest, JapaneseTexts)
{
    const test::ScopedInterfaceLanguage japanese { "ja_JP.UTF-8" };
    // The literals hold UTF-8 bytes, which juce::String's plain char constructor doesn't decode.
    const auto u = [] (const char* text) { return juce::String::fromUTF8 (text); };

    runWindow ([&] (juce::ResizableWindow& window, ConnectionCheckComponent& content)
    {
        EXPECT_EQ (window.getName(), u ("接続チェック"));
        EXPECT_EQ (content.getCopyButton().getButtonText(), u ("レポートをコピー"));
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return content.isCheckFinished(); }, 20000));
        EXPECT_TRUE (content.getReportText().startsWith (u ("1. MIDI ポート: ok"))) << content.getReportText();
        content.getCloseButton().triggerClick();
    });
}
} // namespace
