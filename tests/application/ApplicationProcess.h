#pragma once

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

extern char** environ;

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
        std::vector<std::string> storage { executable.toStdString() };

        for (const auto& argument : arguments)
            storage.push_back (argument.toStdString());

        std::vector<char*> argv;
        for (auto& argument : storage)
            argv.push_back (argument.data());
        argv.push_back (nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, log.getFullPathName().toRawUTF8(),
                                          O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2 (&actions, STDOUT_FILENO, STDERR_FILENO);

        if (posix_spawn (&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;

        posix_spawn_file_actions_destroy (&actions);
    }

    ~ApplicationProcess()
    {
        if (pid > 0 && ! exitStatus.has_value())
        {
            ::kill (pid, SIGKILL);
            ::waitpid (pid, nullptr, 0);
        }
    }

    bool isStarted() const { return pid > 0; }
    pid_t getPid() const { return pid; }
    void terminate() const { ::kill (pid, SIGTERM); }

    /** The exit code, or nothing when the process did not end in time or was
        killed by a signal. */
    std::optional<int> waitForExit (int timeoutMilliseconds)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

        while (! exitStatus.has_value())
        {
            int status = 0;

            if (::waitpid (pid, &status, WNOHANG) == pid)
                exitStatus = status;
            else if (juce::Time::getMillisecondCounter() >= deadline)
                return std::nullopt;
            else
                juce::Thread::sleep (20);
        }

        return WIFEXITED (*exitStatus) ? std::optional<int> (WEXITSTATUS (*exitStatus)) : std::nullopt;
    }

    /** Whether waitForExit has seen the process end, in any way. */
    bool hasEnded() const noexcept { return exitStatus.has_value(); }

    juce::String getOutput() const { return log.loadFileAsString(); }

    /** The output and, while the process still runs, where each of its threads
        is (from gdb): what a test that waited in vain for the end shows. */
    juce::String getOutputAndThreads() const
    {
        auto text = getOutput();

        if (pid <= 0 || exitStatus.has_value() || ::kill (pid, 0) != 0)
            return text;

        juce::ChildProcess gdb;

        if (! gdb.start (juce::StringArray { "gdb", "-nx", "-batch", "-p", juce::String (pid), "-ex", "thread apply all bt 25" }))
            return text + "\n(gdb could not be started to show the threads)";

        return text + "\nthe process still runs; its threads:\n" + gdb.readAllProcessOutput();
    }

private:
    juce::File log;
    pid_t pid = -1;
    std::optional<int> exitStatus;
};
} // namespace test
