/*
 * Stands in for the shell's file operations in a test: each call adds one line of text to a shared
 * list, in call order, and the calls that have a result return a value the test sets beforehand.
 */
#pragma once

#include "ui/window/ShellFileOperations.h"

#include <vector>

namespace test
{
/** Records the file operations that the shell starts, answering with preset
    result codes. */
class RecordingFileOperations : public x48061_application::ShellFileOperations
{
public:
    int checkDiscard() override
    {
        calls.push_back ("checkDiscard");
        return discardAnswer;
    }

    int openLibrary (const juce::File& file) override
    {
        calls.push_back ("openLibrary " + file.getFullPathName());
        return openResult;
    }

    int loadProgram (const juce::File& file, int programNumber) override
    {
        // Program 5 of /a/b is recorded as "loadProgram /a/b 5", so one string comparison covers
        // file and number.
        calls.push_back ("loadProgram " + file.getFullPathName() + " " + juce::String (programNumber));
        return openResult;
    }

    int importPresetFile (const juce::File& file) override
    {
        calls.push_back ("importPresetFile " + file.getFullPathName());
        return openResult;
    }

    void showReadError (int code, const juce::File&) override { calls.push_back ("showReadError " + juce::String (code)); }

    std::vector<juce::String> calls;
    // Returned unchanged by checkDiscard(), while openResult serves all three opening calls.
    int discardAnswer = 0;
    int openResult = 0;
};
} // namespace test
