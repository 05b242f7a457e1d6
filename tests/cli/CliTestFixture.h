#pragma once

#include "cli/PatchbookProcess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace test
{
/** A temporary folder with the real tool ready to run in it. */
class CliTestFixture : public ::testing::Test
{
protected:
    CliTestFixture() : tool (folder.getFolder()) {}

    PatchbookProcess::Result run (const juce::StringArray& arguments) const { return tool.run (arguments); }

    juce::String path (const juce::String& name) const { return folder.getFile (name).getFullPathName(); }
    juce::File file (const juce::String& name) const { return folder.getFile (name); }

    /** "patchbook show FILE --json", parsed; fails the test when it does not succeed. */
    juce::var showJson (const juce::String& name) const
    {
        const auto result = run ({ "show", path (name), "--json" });
        EXPECT_EQ (result.exitCode, 0) << result.err;
        return juce::JSON::parse (result.out);
    }

    /** Writes an initial library with "patchbook new". */
    void makeLibrary (const juce::String& name) const
    {
        const auto result = run ({ "new", path (name) });
        ASSERT_EQ (result.exitCode, 0) << result.err;
    }

    /** A command that must fail with an exit status and a message on standard error. */
    struct FailureCase
    {
        juce::StringArray arguments;
        int exitCode;
        const char* message;
    };

    void expectFailures (std::initializer_list<FailureCase> cases) const
    {
        for (const auto& testCase : cases)
        {
            const auto result = run (testCase.arguments);
            EXPECT_EQ (result.exitCode, testCase.exitCode) << testCase.arguments.joinIntoString (" ") << "\n" << result.err;
            EXPECT_TRUE (result.err.contains (testCase.message)) << result.err;
            EXPECT_TRUE (result.err.isNotEmpty()) << testCase.arguments.joinIntoString (" ");
        }
    }

    static juce::MemoryBlock bytesOf (const juce::File& source)
    {
        juce::MemoryBlock bytes;
        source.loadFileAsData (bytes);
        return bytes;
    }

    TemporaryFolder folder;
    PatchbookProcess tool;
};
} // namespace test
