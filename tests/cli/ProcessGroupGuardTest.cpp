#include "support/MessageLoop.h"
#include "support/ProcessGroupGuard.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
/** A program that starts a child of its own (as the application starts a
    file dialog) and tells its number through a file. */
class ProcessGroupGuardTest : public ::testing::Test
{
protected:
    std::vector<std::string> programWithAChild (const char* thenWhat) const
    {
        const auto command = "sleep 60 & echo $! > '" + pidFile.getFullPathName().toStdString() + "'; " + thenWhat;
        return { "/bin/sh", "-c", command };
    }

    /** The child's number, once the program has written it. */
    pid_t childOfTheProgram() const
    {
        EXPECT_TRUE (test::runMessageLoopUntil ([this] { return pidFile.loadFileAsString().endsWithChar ('\n'); }));
        return (pid_t) pidFile.loadFileAsString().getIntValue();
    }

    /** Whether the process ends: gone, or dead and waiting for whoever
        adopted it to collect its status. */
    static bool ends (pid_t process)
    {
        const auto stat = juce::File ("/proc/" + juce::String (process) + "/stat");

        return test::runMessageLoopUntil ([&]
        {
            const auto text = stat.loadFileAsString();
            return text.isEmpty() || text.fromLastOccurrenceOf (")", false, false).trimStart().startsWithChar ('Z');
        });
    }

    test::TemporaryFolder folder;
    juce::File pidFile = folder.getFile ("child.pid");
};
} // namespace

TEST_F (ProcessGroupGuardTest, TheProgramAndWhatItStartedEndWithTheGuard)
{
    pid_t program = 0, child = 0;

    {
        const test::ProcessGroupGuard guard (programWithAChild ("wait"), nullptr);
        ASSERT_TRUE (guard.isStarted());
        program = guard.getPid();
        child = childOfTheProgram();
        ASSERT_GT (child, 0);
    }

    EXPECT_TRUE (ends (program));
    EXPECT_TRUE (ends (child));
}

TEST_F (ProcessGroupGuardTest, WhatAProgramLeavesWhenItEndsIsEndedWithIt)
{
    test::ProcessGroupGuard guard (programWithAChild ("exit 3"), nullptr);
    const auto child = childOfTheProgram();
    ASSERT_GT (child, 0);

    const auto status = guard.waitForExit (10000);
    ASSERT_TRUE (status.has_value());
    EXPECT_EQ (WEXITSTATUS (*status), 3);
    EXPECT_TRUE (ends (child));
}

TEST_F (ProcessGroupGuardTest, ATestExecutableThatAbortsEndsTheGroupsFirst)
{
    const auto tester = ::fork();
    ASSERT_GE (tester, 0);

    if (tester == 0)
    {
        // As a sanitizer ends a test executable: no destructor runs.
        const test::ProcessGroupGuard guard (programWithAChild ("wait"), nullptr);

        while (! pidFile.loadFileAsString().endsWithChar ('\n'))
            ::usleep (1000);

        std::abort();
    }

    int status = 0;
    ASSERT_EQ (::waitpid (tester, &status, 0), tester);
    EXPECT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == SIGABRT) << status;
    const auto child = childOfTheProgram();
    ASSERT_GT (child, 0);
    EXPECT_TRUE (ends (child));
}
