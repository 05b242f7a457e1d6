#pragma once

#include "support/ProcessGroupGuard.h"

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test
{
/** The real application executable started as a child process, with its
    output in a log file, so tests can signal it and wait for its exit. */
class ApplicationProcess
{
public:
    ApplicationProcess (const juce::StringArray& arguments, const juce::File& logFile,
                        const juce::String& executable = PATCHBOOK_APPLICATION_PATH)
        : log (logFile)
    {
        std::vector<std::string> argv { executable.toStdString() };

        for (const auto& argument : arguments)
            argv.push_back (argument.toStdString());

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        // In a group of its own it must not read a terminal's input.
        posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, log.getFullPathName().toRawUTF8(),
                                          O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2 (&actions, STDOUT_FILENO, STDERR_FILENO);
        process = std::make_unique<ProcessGroupGuard> (argv, &actions);
        posix_spawn_file_actions_destroy (&actions);
    }

    bool isStarted() const { return process->isStarted(); }
    pid_t getPid() const { return process->getPid(); }
    void terminate() const { process->signal (SIGTERM); }

    /** The exit code, or nothing when the process did not end in time or was
        killed by a signal. */
    std::optional<int> waitForExit (int timeoutMilliseconds)
    {
        const auto status = process->waitForExit (timeoutMilliseconds);

        if (! status.has_value() || ! WIFEXITED (*status))
            return std::nullopt;

        return WEXITSTATUS (*status);
    }

    /** Whether waitForExit has seen the process end, in any way. */
    bool hasEnded() const noexcept { return process->hasEnded(); }

    /** Whether it still runs: it has not ended, seen now. */
    bool isRunning() { return ! waitForExit (0).has_value() && ! hasEnded(); }

    juce::String getOutput() const { return log.loadFileAsString(); }

    /** The output and, while the process still runs, where each of its threads
        is (from gdb): what a test that waited in vain for the end shows. */
    juce::String getOutputAndThreads() const
    {
        auto text = getOutput();

        const auto pid = getPid();

        if (pid <= 0 || hasEnded() || ::kill (pid, 0) != 0)
            return text;

        juce::ChildProcess gdb;

        if (! gdb.start (juce::StringArray { "gdb", "-nx", "-batch", "-p", juce::String (pid), "-ex", "thread apply all bt 25" }))
            return text + "\n(gdb could not be started to show the threads)";

        return text + "\nthe process still runs; its threads:\n" + gdb.readAllProcessOutput();
    }

private:
    juce::File log;
    // Ends the application and whatever it started, also when a test ends early.
    std::unique_ptr<ProcessGroupGuard> process;
};
} // namespace test
