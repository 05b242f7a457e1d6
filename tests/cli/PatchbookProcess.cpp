/*
 * Starts the command-line tool as a child process and collects its exit code and both output
 * streams. The public run methods all end in runAndWait(), with -1 where no interrupt is wanted.
 * It puts together the arguments, a fixed environment and the redirections, lets a
 * ProcessGroupGuard run the child, and reads the output files once the guard is gone. A run
 * changes no members, and the shared run counter keeps the files of overlapping runs apart.
 */
#include "cli/PatchbookProcess.h"

#include "support/ProcessGroupGuard.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

namespace test
{
// home and runtime are derived from the member folder and not from the parameter, which has been
// moved from by then; this relies on folder being declared first in the class.
PatchbookProcess::PatchbookProcess (juce::File workingFolder)
    : folder (std::move (workingFolder)), home (folder.getChildFile ("home")), runtime (folder.getChildFile ("runtime"))
{
    home.createDirectory();
    runtime.createDirectory();
}

std::vector<std::string> PatchbookProcess::toBytes (const juce::StringArray& arguments)
{
    std::vector<std::string> bytes;
    for (const auto& argument : arguments)
        bytes.push_back (argument.toStdString());
    return bytes;
}

PatchbookProcess::Result PatchbookProcess::run (const juce::StringArray& arguments) const
{
    return runAndWait (toBytes (arguments), -1);
}

PatchbookProcess::Result PatchbookProcess::runBytes (const std::vector<std::string>& arguments) const
{
    return runAndWait (arguments, -1);
}

PatchbookProcess::Result PatchbookProcess::runInterrupted (const juce::StringArray& arguments, int interruptAfterMs) const
{
    return runAndWait (toBytes (arguments), interruptAfterMs);
}

PatchbookProcess::Result PatchbookProcess::runAndWait (const std::vector<std::string>& arguments, int interruptAfterMs) const
{
    // In the home folder, beside the tool's own folders, one pair per run.
    static std::atomic<int> runCount { 0 };
    const auto outFile = home.getChildFile ("run-" + juce::String (++runCount) + ".out");
    const auto errFile = outFile.withFileExtension (".err");

    std::vector<std::string> argumentStrings { PATCHBOOK_TOOL_PATH };
    argumentStrings.insert (argumentStrings.end(), arguments.begin(), arguments.end());

    // This is the child's whole environment: of the caller's own variables only the sanitizer
    // options below get through, so personal settings cannot change a result.
    std::vector<std::string> environmentStrings { "HOME=" + home.getFullPathName().toStdString(),
                                                  "XDG_RUNTIME_DIR=" + runtime.getFullPathName().toStdString(),
                                                  "LANG=C.UTF-8", "PATH=/usr/bin:/bin" };
    for (const auto* name : { "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS" })
        if (const auto* value = std::getenv (name))
            environmentStrings.push_back (std::string (name) + "=" + value);

    std::vector<char*> environment;
    // The pointers lead into environmentStrings, which must therefore stay unchanged until the
    // child has started.
    for (auto& entry : environmentStrings)
        environment.push_back (entry.data());
    environment.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen (&actions, 1, outFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen (&actions, 2, errFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np (&actions, folder.getFullPathName().toRawUTF8());

    Result result;

    {
        // The block ends the guard, and with it whatever is left of the child's group, before the
        // output files are read.
        ProcessGroupGuard child (argumentStrings, &actions, environment.data());

        if (child.isStarted())
        {
            if (interruptAfterMs >= 0)
            {
                juce::Thread::sleep (interruptAfterMs);
                child.signal (SIGINT);
            }

            const auto status = *child.waitForExit();
            // Death by a signal is reported as a shell does it: SIGINT, number 2, gives 130. If
            // the start failed, exitCode keeps its -1.
            result.exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
        }
    }

    posix_spawn_file_actions_destroy (&actions);
    result.out = outFile.loadFileAsString();
    // A Debug build of the UI library prints its version before main() runs:
    // what the tool itself writes is what the tests compare.
    result.err = errFile.loadFileAsString();

    if (result.err.startsWith ("JUCE v"))
        result.err = result.err.fromFirstOccurrenceOf ("\n", false, false);
    outFile.deleteFile();
    errFile.deleteFile();
    return result;
}
} // namespace test
