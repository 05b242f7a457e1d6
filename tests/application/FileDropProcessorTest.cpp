/*
 * Checks what dropping files on the window does and when a drop is welcome at all. A table pairs
 * the dropped files and the selected programs with the calls expected from recording file
 * operations, and a second test asks about interest with and without an open dialog.
 */
#include "RecordingFileOperations.h"

#include "ui/window/FileDropProcessor.h"
#include "support/MessageLoop.h"
#include "ui/window/ModalDialogState.h"

#include <gtest/gtest.h>

namespace
{
using x48061_application::FileDropProcessor;

// discardAnswer and readResult are the answers the file operations give: 0 lets the drop go on,
// and another read result is passed on to showReadError.
struct DropCase
{
    const char* name;
    juce::StringArray files;
    std::vector<int> selected;
    int discardAnswer;
    int readResult;
    std::vector<juce::String> calls;
};

TEST (FileDropProcessorTest, TheFirstFileOfAKnownKindIsActedUpon)
{
    // The first known file settles the drop even when it cannot be used: with programs 1, 2 and 3
    // selected, p.tsrnprog is not loaded, and a.tsrnlib after it is not opened either.
    const DropCase cases[] = {
        { "a text file and a library", { "/d/notes.txt", "/d/a.tsrnlib" }, { 0 }, 0, 0,
          { "checkDiscard", "openLibrary /d/a.tsrnlib" } },
        { "two libraries", { "/d/one.TsrnLib", "/d/two.tsrnlib" }, { 0 }, 0, 0,
          { "checkDiscard", "openLibrary /d/one.TsrnLib" } },
        { "the discard check stops", { "/d/a.tsrnlib" }, { 0 }, 1, 0, { "checkDiscard" } },
        { "a library that cannot be read", { "/d/a.tsrnlib" }, { 0 }, 0, 7,
          { "checkDiscard", "openLibrary /d/a.tsrnlib", "showReadError 7" } },
        { "a program with one program selected", { "/d/p.tsrnprog", "/d/a.tsrnlib" }, { 41 }, 0, 0,
          { "loadProgram /d/p.tsrnprog 41" } },
        { "a program with three programs selected", { "/d/p.tsrnprog", "/d/a.tsrnlib" }, { 1, 2, 3 }, 0, 0, {} },
        { "a program with none selected", { "/d/p.tsrnprog" }, {}, 0, 0, {} },
        { "a preset pack that cannot be installed", { "/d/pack.tsrnpreset" }, {}, 0, 29,
          { "importPresetFile /d/pack.tsrnpreset", "showReadError 29" } },
        { "nothing known", { "/d/notes.txt", "/d/scale.scl" }, { 0 }, 0, 0, {} },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.name);
        test::RecordingFileOperations operations;
        operations.discardAnswer = testCase.discardAnswer;
        operations.openResult = testCase.readResult;

        FileDropProcessor (operations, [&] { return testCase.selected; }).drop (testCase.files);
        EXPECT_EQ (operations.calls, testCase.calls);
    }
}

TEST (FileDropProcessorTest, InterestedInKnownFilesOnlyWhileNoDialogIsOpen)
{
    EXPECT_TRUE (FileDropProcessor::isInterestedIn ({ "/d/notes.txt", "/d/p.TSRNPROG" }));
    EXPECT_TRUE (FileDropProcessor::isInterestedIn ({ "/d/pack.tsrnpreset" }));
    EXPECT_FALSE (FileDropProcessor::isInterestedIn ({ "/d/notes.txt", "/d/tsrnlib" }));
    EXPECT_FALSE (FileDropProcessor::isInterestedIn ({}));

    ui::ModalDialogState::getInstance().setOpen (true);
    EXPECT_FALSE (FileDropProcessor::isInterestedIn ({ "/d/a.tsrnlib" }));
    // The dialog state is shared by the whole process, so it has to be closed again for the tests
    // that follow.
    ui::ModalDialogState::getInstance().setOpen (false);
    test::runMessageLoopFor (10);
}
} // namespace
