#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test
{
/** Starts one of our executables as the leader of a process group of its
    own and ends the whole group (the program and whatever it started) when
    the guard goes: at the end of the test, also of one that a failed
    assertion ended early. Groups still running when the test executable
    itself ends on a signal (a crash, a sanitizer's abort, SIGTERM) are
    killed before it ends. */
class ProcessGroupGuard
{
public:
    /** arguments[0] is the executable; actions may be null; a null
        environment is this process's. */
    ProcessGroupGuard (const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions,
                       char* const* environment = nullptr);
    ~ProcessGroupGuard();

    bool isStarted() const noexcept { return pid > 0; }
    pid_t getPid() const noexcept { return pid; }

    /** Sends a signal to the program (not to the rest of its group). */
    void signal (int number) const;

    /** Waits for the program to end, at most timeoutMs (-1: as long as it
        takes), and returns its wait status, or nothing while it runs. Once it
        has ended, what else its group holds is killed. */
    std::optional<int> waitForExit (int timeoutMs = -1);

    /** Whether waitForExit has seen the end. */
    bool hasEnded() const noexcept { return status.has_value(); }

    ProcessGroupGuard (const ProcessGroupGuard&) = delete;
    ProcessGroupGuard& operator= (const ProcessGroupGuard&) = delete;

private:
    void killGroupAndReap();

    pid_t pid = -1;
    std::optional<int> status;
};
} // namespace test
