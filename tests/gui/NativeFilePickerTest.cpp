#include "application/StandInZenity.h"
#include "application/gui/NativeFilePicker.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using Mode = application::FilePicker::Mode;

/** The application's file picker runs the platform's dialog program through
    juce::FileChooser; here a stand-in answers for it. */
TEST (NativeFilePickerTest, AsksTheDialogProgramAndKeepsTheWorkingFolder)
{
    const test::TemporaryFolder folder;
    const test::StandInZenity zenity (folder.getFile ("bin"));
    ASSERT_TRUE (zenity.isReady());

    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    application::NativeFilePicker picker;

    // The space in the name checks that a path with blanks comes back whole.
    ASSERT_TRUE (zenity.willAnswer (folder.getFile ("a b.tsrntuno")));
    EXPECT_EQ (picker.pick ({ Mode::open, "Load Octave Tuning File", "*.tsrntuno;*.cnrltuno" }),
               std::optional (folder.getFile ("a b.tsrntuno")));
    // The patterns are passed in with semicolons between them, while the dialog program gets them
    // separated by spaces in a single argument.
    EXPECT_EQ (zenity.lastArguments(), (juce::StringArray { "--file-selection", "--title=Load Octave Tuning File",
                                                            "--file-filter=*.tsrntuno *.cnrltuno" }));

    ASSERT_TRUE (zenity.willAnswer (folder.getFile ("new")));
    EXPECT_EQ (picker.pick ({ Mode::save, "Save Program File", "*.tsrnprog" }), std::optional (folder.getFile ("new")));
    EXPECT_TRUE (zenity.lastArguments().contains ("--save"));
    EXPECT_TRUE (zenity.lastArguments().contains ("--confirm-overwrite")) << "an existing file is replaced only when confirmed";

    // No answer plays the part of a cancelled dialog, which the picker reports as an empty
    // optional and not as an empty file.
    ASSERT_TRUE (zenity.willAnswer (std::nullopt));
    EXPECT_EQ (picker.pick ({ Mode::open, "Open Library File", "*.tsrnlib" }), std::nullopt);
    EXPECT_TRUE (zenity.hasRun());

    // An untitled dialog (the Japanese preset import has no title) gets none.
    ASSERT_TRUE (zenity.willAnswer (std::nullopt));
    picker.pick ({ Mode::open, {}, "*.tsrnpreset" });
    EXPECT_FALSE (zenity.lastArguments().joinIntoString (" ").contains ("--title"));

    EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), workingFolder);
}
} // namespace
