/*
 * Checks which file of a command line is acted on and what is then asked of the file operations. A
 * table of command lines runs through the parameterised test, and separate tests cover tokenising,
 * read failures, relative paths and an open dialog. For each command line, run builds a new
 * start-up process with recording file operations; the tests then read their log and the flag that
 * a file was opened this way.
 */
#include "RecordingFileOperations.h"

#include "application/CommandLineProcessor.h"
#include "ui/window/ModalDialogScope.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using x48061_application::ApplicationHooks;
using x48061_application::ApplicationStartupProcess;
using x48061_application::CommandLineProcessor;

// One command line with what it must lead to. The flag is separate from the calls: a program file
// with no program selected (-1) leads to no call and still sets it, while an imported preset pack
// leads to a call and leaves it unset.
struct CommandLineCase
{
    const char* commandLine;
    int firstSelectedProgram;
    std::vector<juce::String> expectedCalls;
    bool expectedFileOpened;
};

class CommandLineProcessorTest : public ::testing::TestWithParam<CommandLineCase>
{
protected:
    /** Runs a command line against recording file operations; returns the
        start-up process (which owns them) so that its flag can be read. */
    const ApplicationStartupProcess& run (const juce::String& commandLine, int firstSelectedProgram = 0,
                                                    int discardAnswer = 0, int openResult = 0)
    {
        auto operations = std::make_unique<test::RecordingFileOperations>();
        operations->discardAnswer = discardAnswer;
        operations->openResult = openResult;
        recorded = operations.get();

        ApplicationHooks hooks;
        hooks.fileOperations = std::move (operations);
        hooks.getFirstSelectedProgram = [firstSelectedProgram] { return firstSelectedProgram; };

        // Destroys the process of the previous run together with its file operations, so a
        // reference returned by an earlier run must not be used after this.
        startup = std::make_unique<ApplicationStartupProcess> (std::move (hooks));
        std::ostringstream diagnostics;
        CommandLineProcessor (*startup, diagnostics).process (commandLine);
        return *startup;
    }

    std::unique_ptr<ApplicationStartupProcess> startup;
    test::RecordingFileOperations* recorded = nullptr;
};

TEST_P (CommandLineProcessorTest, ActsOnTheFirstRecognisedFile)
{
    const auto& c = GetParam();
    const auto& process = run (c.commandLine, c.firstSelectedProgram);

    EXPECT_EQ (recorded->calls, c.expectedCalls) << c.commandLine;
    EXPECT_EQ (process.wasFileOpenedFromCommandLine(), c.expectedFileOpened) << c.commandLine;
}

// The extension is matched without regard to case, and the search ends at the first file of a
// known kind. -NS takes the next argument with it, so /a/skipped.tsrnlib is passed over and
// lead.tsrnprog is loaded into program 4; -NSfoo does the same. --virtual=/a/synth.tsrnlib is
// skipped as an option although it ends in a known extension, and in /a/dir.tsrnlib/readme that
// extension belongs to a folder.
INSTANTIATE_TEST_SUITE_P (
    CommandLines, CommandLineProcessorTest,
    ::testing::Values (
        CommandLineCase { "\"/home/me/My Sounds/Live Set.TSRNLIB\"", 0,
                          { "checkDiscard", "openLibrary /home/me/My Sounds/Live Set.TSRNLIB" }, true },
        CommandLineCase { "-NS /a/skipped.tsrnlib /a/lead.tsrnprog", 4, { "loadProgram /a/lead.tsrnprog 4" }, true },
        CommandLineCase { "/a/one.tsrnlib /a/two.tsrnlib", 0, { "checkDiscard", "openLibrary /a/one.tsrnlib" }, true },
        CommandLineCase { "/a/lead.tsrnprog", -1, {}, true },
        CommandLineCase { "/a/pack.tsrnpreset /a/lib.tsrnlib", 0, { "importPresetFile /a/pack.tsrnpreset" }, false },
        CommandLineCase { "--virtual=/a/synth.tsrnlib -x /a/notes.txt /a/dir.tsrnlib/readme /a/b.Tsrnlib", 0,
                          { "checkDiscard", "openLibrary /a/b.Tsrnlib" }, true },
        CommandLineCase { "-NSfoo /a/skipped.tsrnprog", 0, {}, false },
        CommandLineCase { "", 0, {}, false },
        CommandLineCase { "/a/x.tsrnlib\"", 0, { "checkDiscard", "openLibrary /a/x.tsrnlib" }, true }));

TEST (CommandLineTokenisingTest, QuotesGroupAndDisappear)
{
    // The quotes in d"e f"g open in the middle of a word and join its parts to "de fg"; the two
    // spaces before h make no empty token.
    EXPECT_EQ (CommandLineProcessor::tokenise ("a \"b c\" d\"e f\"g  h"), juce::StringArray ({ "a", "b c", "de fg", "h" }));
    EXPECT_EQ (CommandLineProcessor::tokenise ("\"unterminated quote"), juce::StringArray ({ "unterminated quote" }));

    // A dot counts only after the last separator, and a backslash is a separator too.
    EXPECT_EQ (CommandLineProcessor::getExtension ("/a/b.c/d"), "");
    EXPECT_EQ (CommandLineProcessor::getExtension ("C:\\x.y\\z"), "");
    EXPECT_EQ (CommandLineProcessor::getExtension ("/a/b/lib.TSRNLIB"), ".TSRNLIB");
}

TEST_F (CommandLineProcessorTest, ReadFailuresAreShownAndCancelStopsTheOpening)
{
    run ("/a/broken.tsrnlib", 0, 0, 14);
    EXPECT_EQ (recorded->calls, (std::vector<juce::String> { "checkDiscard", "openLibrary /a/broken.tsrnlib", "showReadError 14" }));

    const auto& cancelled = run ("/a/lib.tsrnlib", 0, 1);
    EXPECT_EQ (recorded->calls, (std::vector<juce::String> { "checkDiscard" }));
    EXPECT_TRUE (cancelled.wasFileOpenedFromCommandLine()) << "a cancelled opening still counts";

    run ("/a/pack.tsrnpreset", 0, 0, 29);
    EXPECT_EQ (recorded->calls, (std::vector<juce::String> { "importPresetFile /a/pack.tsrnpreset", "showReadError 29" }));
}

TEST_F (CommandLineProcessorTest, RelativePathsAreTakenFromTheWorkingFolder)
{
    run ("sounds/lib.tsrnlib");
    // Entry 0 is the discard check. If nothing was opened, at throws instead of reading past the
    // end.
    EXPECT_EQ (recorded->calls.at (1),
               "openLibrary " + juce::File::getCurrentWorkingDirectory().getChildFile ("sounds/lib.tsrnlib").getFullPathName());
}

TEST_F (CommandLineProcessorTest, IgnoredWhileAModalDialogIsOpen)
{
    ui::ModalDialogScope dialog;
    const auto& process = run ("/a/lib.tsrnlib");

    EXPECT_TRUE (recorded->calls.empty());
    EXPECT_FALSE (process.wasFileOpenedFromCommandLine());
}
} // namespace
