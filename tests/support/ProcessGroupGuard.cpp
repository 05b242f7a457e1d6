/*
 * Spawns a program in a process group whose number equals its pid, so one kill with the negated
 * pid reaches the program and those of its descendants that stayed in the group. The guard reaps
 * it at most once, from waitForExit or from the destructor, and a filled status then marks the pid
 * as no longer usable. Live groups are also listed in runningGroups, which the handler for fatal
 * signals goes through before it lets the signal take its former effect.
 */
#include "support/ProcessGroupGuard.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cerrno>
#include <mutex>
#include <poll.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test
{
namespace
{
/** The groups running now, for the signal handler: it may only read atomics. */
std::array<std::atomic<pid_t>, 64> runningGroups {};

const int fatalSignals[] = { SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT, SIGHUP };
std::array<struct sigaction, std::size (fatalSignals)> previousActions {};

// The signal is blocked while its handler runs, so the one raised at the end is delivered on
// return and meets the restored action.
void killRunningGroups (int number)
{
    for (auto& group : runningGroups)
        if (const auto leader = group.load(); leader > 0)
            ::kill (-leader, SIGKILL);

    // Then what would have happened without this handler.
    for (size_t i = 0; i < std::size (fatalSignals); ++i)
        if (fatalSignals[i] == number)
            ::sigaction (number, &previousActions[i], nullptr);

    ::raise (number);
}

void installSignalHandlers()
{
    static std::once_flag installed;

    // A second installation would store killRunningGroups itself as the previous action, and
    // raising the signal would then lead back to it without end.
    std::call_once (installed, []
    {
        struct sigaction action {};
        action.sa_handler = killRunningGroups;
        sigemptyset (&action.sa_mask);

        for (size_t i = 0; i < std::size (fatalSignals); ++i)
            ::sigaction (fatalSignals[i], &action, &previousActions[i]);
    });
}

void remember (pid_t leader)
{
    for (auto& group : runningGroups)
    {
        // Set anew for each slot, as a failed exchange writes the slot's current value into it.
        pid_t free = 0;

        if (group.compare_exchange_strong (free, leader))
            return;
    }

    jassertfalse; // more groups at once than any test starts
}

void forget (pid_t leader)
{
    for (auto& group : runningGroups)
    {
        auto expected = leader;
        group.compare_exchange_strong (expected, 0);
    }
}
} // namespace

ProcessGroupGuard::ProcessGroupGuard (const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions,
                                      char* const* environment)
{
    installSignalHandlers();

    std::vector<std::string> storage (arguments);
    std::vector<char*> argv;

    for (auto& argument : storage)
        argv.push_back (argument.data());

    argv.push_back (nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETPGROUP);
    // Zero makes the child's own pid the number of its new group.
    posix_spawnattr_setpgroup (&attributes, 0);

    if (::posix_spawn (&pid, argv[0], actions, &attributes, argv.data(), environment != nullptr ? environment : environ) != 0)
        pid = -1;

    posix_spawnattr_destroy (&attributes);

    if (pid > 0)
        remember (pid);
}

ProcessGroupGuard::~ProcessGroupGuard()
{
    if (pid > 0 && ! status.has_value())
        killGroupAndReap();
}

void ProcessGroupGuard::signal (int number) const
{
    if (pid > 0 && ! status.has_value())
        ::kill (pid, number);
}

std::optional<int> ProcessGroupGuard::waitForExit (int timeoutMs)
{
    if (pid <= 0 || status.has_value())
        return status;

    // Waited for without reaping: until it is reaped, the program's number
    // cannot name another group.
    const auto descriptor = ::pidfd_open (pid, 0);
    pollfd ended { descriptor, POLLIN, 0 };
    auto polled = -1;

    do
        polled = descriptor >= 0 ? ::poll (&ended, 1, timeoutMs) : -1;
    while (polled < 0 && errno == EINTR);

    if (descriptor >= 0)
        ::close (descriptor);

    siginfo_t info {};

    // Also tried after a timeout, when poll gives 0. While the program runs, WNOHANG makes waitid
    // return 0 with si_pid still zero, hence the comparison; WNOWAIT leaves the program unreaped
    // for killGroupAndReap.
    if (polled < 0 || ::waitid (P_PID, (id_t) pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != pid)
        return std::nullopt;

    killGroupAndReap();
    return status;
}

void ProcessGroupGuard::killGroupAndReap()
{
    ::kill (-pid, SIGKILL);
    int waitStatus = 0;

    while (::waitpid (pid, &waitStatus, 0) < 0 && errno == EINTR)
        continue;

    status = waitStatus;
    forget (pid);
}
} // namespace test
