#pragma once

#include "JourneyDesktop.h"
#include "application/ApplicationProcess.h"

#include "data/library/LibraryData.h"

#include <gtest/gtest.h>

namespace test
{
/** The frame of a journey: its own desktop, the installed application started
    on it, and on failure an account of what the screen showed. */
class JourneyTest : public ::testing::Test
{
protected:
    static constexpr int timeoutMs = 30000;

    void SetUp() override;
    void TearDown() override;

    juce::File file (const juce::String& name) const { return desktop.getFolder().getFile (name); }

    /** The application with the virtual synthesizer whose memory is the file
        "synthesizer.tsrnlib" (written by the journey beforehand, or initial). */
    std::unique_ptr<ApplicationProcess> start (const juce::StringArray& arguments, const juce::String& logName);

    /** Writes preferences as a previous run would have left them. */
    void writePreferences (const juce::StringPairArray& values) const;

    /** A library file whose first program has the given name. */
    static void writeLibrary (const juce::File& destination, const juce::String& firstProgramName);
    static juce::String readFirstProgramName (const juce::File& library);

    /** The centre of one of a message dialog's buttons, counted from the left
        as the Yes, No, Cancel question shows them (window coordinates). */
    juce::Point<int> questionButtonCentre (X11Display::Window question, int number) const;

    /** Where a program's row of the list lies in the main window while the
        list shows its first rows (window coordinates): the name column, or
        the number column. */
    static juce::Point<int> nameCell (int program) { return { 100, firstRowCentre + rowHeight * program }; }
    static juce::Point<int> numberCell (int program) { return { 20, firstRowCentre + rowHeight * program }; }

    /** Waits until the synthesizer's log shows an answer: the device search
        at start-up is over. */
    bool waitForDeviceSearch (const juce::String& logName) const;

    JourneyDesktop desktop;

private:
    static constexpr int firstRowCentre = 160;
    static constexpr int rowHeight = 25;
};
} // namespace test
