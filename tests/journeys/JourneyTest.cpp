/*
 * Frames a journey test: it checks that the desktop started, prepares files in the temporary
 * folder, launches the application against a virtual synthesizer and describes the screen after a
 * failure. Preferences and libraries are written before start() so that the new process finds
 * them. The log name given to start() also ties a run to waitForDeviceSearch(), which polls the
 * synthesizer log of that name.
 */
#include "JourneyTest.h"

#include "file/io/FileResultCodes.h"
#include "support/MessageLoop.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

namespace test
{
void JourneyTest::SetUp()
{
    // A fatal failure here makes GoogleTest skip the test body.
    ASSERT_TRUE (desktop.getStartError().isEmpty()) << desktop.getStartError();
}

void JourneyTest::TearDown()
{
    // The fixture's desktop outlives TearDown, so the screen can still be captured here.
    if (HasFailure())
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::cout << desktop.describeScreen (juce::String (info->test_suite_name()) + "." + info->name()) << std::endl;
    }
}

std::unique_ptr<ApplicationProcess> JourneyTest::start (const juce::StringArray& arguments, const juce::String& logName)
{
    juce::StringArray all { "--virtual=" + file ("synthesizer.tsrnlib").getFullPathName(),
                            "--virtual-log=" + file (logName + "-synthesizer.log").getFullPathName() };
    all.addArray (arguments);
    return std::make_unique<ApplicationProcess> (all, file (logName + ".log"));
}

void JourneyTest::writePreferences (const juce::StringPairArray& values) const
{
    const auto preferences = file ("home/.config/VELM/VELM tessarine Patchbook/PreferencesData.xml");
    juce::XmlElement root ("PreferencesData");

    // Each key becomes a child element with its value in "Value"; the file is replaced whole, so
    // keys left out do not carry over.
    for (const auto& key : values.getAllKeys())
        root.createNewChildElement (key)->setAttribute ("Value", values[key]);

    ASSERT_TRUE (preferences.getParentDirectory().createDirectory());
    ASSERT_TRUE (root.writeTo (preferences));
}

void JourneyTest::writeLibrary (const juce::File& destination, const juce::String& firstProgramName)
{
    x48061_data::LibraryData library;
    library.getProgram (0).setName (firstProgramName);
    ASSERT_EQ (x48061_file::LibraryFileWriter (&library).write (destination), x48061_file::writeNoError);
}

juce::String JourneyTest::readFirstProgramName (const juce::File& library)
{
    x48061_data::LibraryData read;

    // A non-void function cannot use ASSERT_*, so a failed read returns a text that makes the
    // caller's comparison fail.
    if (x48061_file::LibraryFileReader (&read).read (library) != x48061_file::readNoError)
        return "(unreadable)";

    return read.getProgram (0).getName().trimEnd();
}
bool JourneyTest::waitForDeviceSearch (const juce::String& logName) const
{
    const auto log = file (logName + "-synthesizer.log");
    // A log that does not exist yet loads as an empty string, so polling simply continues.
    return runMessageLoopUntil ([&] { return log.loadFileAsString().contains ("< "); }, timeoutMs);
}

juce::Point<int> JourneyTest::questionButtonCentre (X11Display::Window question, int number) const
{
    using Dialog = AlertDialogComponent;
    const auto y = desktop.getDisplay().getBounds (question).getHeight() - Dialog::bottomMargin - Dialog::buttonHeight / 2;
    // The third button is aligned to the message's right edge. Number 2 picks index 1, messageLeft
    // + 104; numbers outside 1 to 3 are clamped, so 5 means the third.
    const int lefts[] = { Dialog::messageLeft, Dialog::messageLeft + 104, Dialog::messageLeft + Dialog::messageWidth - Dialog::buttonWidth };
    return { lefts[juce::jlimit (1, 3, number) - 1] + Dialog::buttonWidth / 2, y };
}
} // namespace test
