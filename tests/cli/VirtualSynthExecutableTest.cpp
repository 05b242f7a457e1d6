/*
 * Runs the virtual synthesizer executable and talks to it through a pseudo-terminal. One test
 * waits for the ready line on standard output, writes a program dump to the controller side, reads
 * the acknowledge there, stops the executable with SIGTERM and looks into the file it saved. The
 * other checks the exit codes for arguments that are refused. The fixture keeps each started
 * process in a guard, where waitForExit() finds it again by its process number.
 */
#include "cli/CliTestFixture.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/virtualsynth/SynthReplyGenerator.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "support/ProcessGroupGuard.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace
{
using Bytes = std::vector<uint8_t>;

/** A pseudo-terminal in raw mode: its device file stands in for a raw MIDI
    device, the test talks on the other side. */
struct RawPseudoTerminal
{
    RawPseudoTerminal()
    {
        // O_CLOEXEC keeps the started program from inheriting the descriptor, as it opens the
        // device by its path. O_NOCTTY keeps the terminal from becoming the test's controlling
        // terminal.
        controller = ::posix_openpt (O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE (controller, 0);
        EXPECT_EQ (::grantpt (controller), 0);
        EXPECT_EQ (::unlockpt (controller), 0);
        devicePath = ::ptsname (controller);
        // Held open so that the raw mode stays while the program opens the device.
        device = ::open (devicePath.toRawUTF8(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios mode {};
        // Raw mode switches off echo, line buffering and character translation, which would send
        // the dump back or alter its bytes.
        EXPECT_EQ (::tcgetattr (device, &mode), 0);
        ::cfmakeraw (&mode);
        EXPECT_EQ (::tcsetattr (device, TCSANOW, &mode), 0);
    }

    ~RawPseudoTerminal()
    {
        ::close (device);
        ::close (controller);
    }

    int controller = -1;
    int device = -1;
    juce::String devicePath;
};

/** Reads until `count` bytes came or nothing more comes for five seconds. */
Bytes readBytes (int descriptor, size_t count)
{
    Bytes bytes;
    uint8_t buffer[512];
    pollfd readable { descriptor, POLLIN, 0 };

    while (bytes.size() < count && ::poll (&readable, 1, 5000) == 1)
    {
        // Asks for no more than is still missing, so that bytes of a following message stay for
        // the next call. With 600 wanted, the first read asks for 512 and, if all of them came,
        // the second for 88.
        const auto got = ::read (descriptor, buffer, std::min (sizeof (buffer), count - bytes.size()));

        // poll() also returns 1 when the other side has closed; read() then gives 0 or an error,
        // and the caller gets what came so far.
        if (got <= 0)
            break;

        bytes.insert (bytes.end(), buffer, buffer + got);
    }

    return bytes;
}

class VirtualSynthExecutableTest : public test::CliTestFixture
{
protected:
    /** Starts the executable with its standard output on a pipe (its
        messages on standard error are not looked at). */
    pid_t start (const std::vector<std::string>& arguments)
    {
        int output[2];
        EXPECT_EQ (::pipe2 (output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        // The copy on descriptor 1 stays open in the program, while the pipe's own two ends close
        // when it starts.
        posix_spawn_file_actions_adddup2 (&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // In a group of its own it must not read a terminal's input.
        posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

        std::vector<std::string> all { PATCHBOOK_VIRTUAL_SYNTH_PATH };
        all.insert (all.end(), arguments.begin(), arguments.end());
        const auto& started = *launched.emplace_back (std::make_unique<test::ProcessGroupGuard> (all, &actions));
        EXPECT_TRUE (started.isStarted());
        posix_spawn_file_actions_destroy (&actions);
        const auto pid = started.getPid();
        ::close (output[1]);

        if (standardOutput >= 0)
            ::close (standardOutput);

        // Tests read from the program started last; the pipe of an earlier one was closed above.
        standardOutput = output[0];
        return pid;
    }

    ~VirtualSynthExecutableTest() override
    {
        if (standardOutput >= 0)
            ::close (standardOutput);
    }

    int waitForExit (pid_t pid)
    {
        for (auto& process : launched)
            if (process->getPid() == pid)
            {
                const auto status = *process->waitForExit();
                // Death by a signal gives -1, so a program that SIGTERM simply kills does not pass
                // for one that stopped by itself with 0.
                return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
            }

        ADD_FAILURE() << "not started here: " << pid;
        return -1;
    }

    int standardOutput = -1;
    // Each executable started, ended with its group when the test ends.
    std::vector<std::unique_ptr<test::ProcessGroupGuard>> launched;
    x48061_midi::SysExGenerator generator { 0, x48061_midi::VirtualSynthesizer::productId, -1 };
};
} // namespace

TEST_F (VirtualSynthExecutableTest, TakesADumpFromItsDeviceAndSavesItWhenStopped)
{
    const RawPseudoTerminal terminal;
    const auto memory = path ("memory.tsrnlib");
    const auto pid = start ({ ("--rawmidi=" + terminal.devicePath).toStdString(), ("--virtual=" + memory).toStdString() });
    ASSERT_EQ (juce::String::fromUTF8 ((const char*) readBytes (standardOutput, 6).data(), 6), "ready\n");

    x48061_data::ProgramData program;
    program.setName ("Through Pty");
    const auto dump = generator.createProgramDataDump (4, program);
    ASSERT_EQ (::write (terminal.controller, dump.data(), dump.size()), (ssize_t) dump.size());

    // Reading the acknowledge first makes sure that the dump was taken before SIGTERM is sent.
    const auto ack = x48061_midi::SynthReplyGenerator (generator).createAck();
    EXPECT_EQ (readBytes (terminal.controller, ack.size()), ack);

    ::kill (pid, SIGTERM);
    EXPECT_EQ (waitForExit (pid), 0);
    const auto shown = showJson ("memory.tsrnlib");
    EXPECT_EQ (shown["programs"][4]["name"].toString().trimEnd(), "Through Pty");
    // The neighbour shows that the dump went to program 4, counted from 0, and left this one
    // alone.
    EXPECT_EQ (shown["programs"][3]["name"].toString().trimEnd(), "Init Program");
}

TEST_F (VirtualSynthExecutableTest, RefusesWrongOptionsAndAMissingDevice)
{
    // Wrong options give 2, a device that is not there gives 1. /dev/null exists, so in the cases
    // that name it the second option is what is refused.
    const std::pair<std::vector<std::string>, int> cases[] = {
        { {}, 2 },
        { { "--rawmidi=/dev/null", "--clock-in-sysex=0" }, 2 },
        { { "--rawmidi=/dev/null", "--virtual-channel=16" }, 2 },
        { { "--rawmidi=/dev/null", "--unknown" }, 2 },
        { { "--rawmidi=/nonexistent/midiC9D0" }, 1 },
    };

    for (const auto& [arguments, status] : cases)
        EXPECT_EQ (waitForExit (start (arguments)), status) << (arguments.empty() ? "" : arguments.back());
}
