/*
 * Checks how command line arguments become the settings of a virtual synthesizer, and how a
 * session started from those settings behaves. An options object takes the argument list and then
 * either holds the values and a list of faults, or returns false from parse with an error text.
 * The session tests hand parsed options to start, which can fail as well and reports that through
 * its own error string. They let a session go out of scope before they look at the files it leaves
 * behind, since that end is part of what they check.
 */
#include "midi/port/CBWXMidi.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/virtualsynth/VirtualSynthesizerOptions.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using x48061_midi::VirtualSynthesizerFault;
using x48061_midi::VirtualSynthesizerOptions;
using Kind = VirtualSynthesizerFault::Kind;
using Target = VirtualSynthesizerFault::Target;

TEST (VirtualSynthesizerOptionsTest, ReadsEveryOptionAndLeavesOtherArgumentsAlone)
{
    VirtualSynthesizerOptions none;
    // Near misses must parse without error and without effect: "--virtualise" merely begins like
    // the option, "-virtual" has one dash too few, and the library name is an ordinary argument.
    ASSERT_TRUE (none.parse ({ "library.tsrnlib", "--virtualise", "-virtual" }));
    EXPECT_FALSE (none.isEnabled());

    VirtualSynthesizerOptions options;
    // A fault is written as kind:target, followed by a number if the target has slots, then by an
    // optional count. "song.tsrnlib" stands between the options to show that a foreign argument
    // does not stop the parsing.
    ASSERT_TRUE (options.parse ({ "--virtual=/tmp/memory.tsrnlib", "song.tsrnlib", "--virtual-channel=15",
                                  "--virtual-latency=25", "--virtual-baud=31250", "--virtual-log=/tmp/synth.log",
                                  "--virtual-fault=nak:program:100", "--virtual-fault=silent:scale:1:3",
                                  "--virtual-fault=broken:current:2", "--virtual-fault=nak:identity",
                                  "--virtual-fault=unrequested:octave:6", "--virtual-fault=echo:any",
                                  "--virtual-fault=echo:program:3:1", "--virtual-fault=late:program:3:2",
                                  "--virtual-fault=unrequested:all" }))
        << options.getError();

    EXPECT_TRUE (options.isEnabled());
    EXPECT_EQ (options.getMemoryFile(), juce::File ("/tmp/memory.tsrnlib"));
    EXPECT_EQ (options.getChannel(), 15);
    EXPECT_EQ (options.getLatencyMs(), 25);
    EXPECT_EQ (options.getBaudRate(), 31250);
    EXPECT_EQ (options.getLogFile(), juce::File ("/tmp/synth.log"));
    // Vectors compare in order, so the faults must keep the order of the arguments. Slots are
    // typed from 1 and stored from 0: "nak:program:100" gives 99, and "silent:scale:1:3" gives
    // slot 0 with count 3. A target without slots stores 0 there, so the 2 in "broken:current:2"
    // is the count.
    EXPECT_EQ (options.getFaults(), (std::vector<VirtualSynthesizerFault> {
                                        { Kind::nak, Target::program, 99, VirtualSynthesizerFault::always },
                                        { Kind::silent, Target::scale, 0, 3 },
                                        { Kind::broken, Target::current, 0, 2 },
                                        { Kind::nak, Target::identity, 0, VirtualSynthesizerFault::always },
                                        { Kind::unrequested, Target::octave, 5, VirtualSynthesizerFault::always },
                                        { Kind::echo, Target::any, 0, VirtualSynthesizerFault::always },
                                        { Kind::echo, Target::program, 2, 1 },
                                        { Kind::late, Target::program, 2, 2 },
                                        { Kind::unrequested, Target::all, 0, VirtualSynthesizerFault::always } }));

    VirtualSynthesizerOptions plain;
    // The bare option is complete, while "--virtual=" with nothing after it is an error. It
    // switches the synthesizer on with no memory file and leaves the baud rate at 0.
    ASSERT_TRUE (plain.parse ({ "--virtual" }));
    EXPECT_TRUE (plain.isEnabled());
    EXPECT_EQ (plain.getMemoryFile(), juce::File());
    EXPECT_EQ (plain.getBaudRate(), 0);

    EXPECT_TRUE (VirtualSynthesizerOptions::isVirtualSynthesizerOption ("--virtual-fault=nak:search"));
    EXPECT_FALSE (VirtualSynthesizerOptions::isVirtualSynthesizerOption ("--virtualfile"));
}

TEST (VirtualSynthesizerOptionsTest, RejectsInvalidValuesWithAClearMessage)
{
    // Each row pairs an argument with a part of the message it must cause. In "nak:identity:0" the
    // 0 is taken as the count, since identity has no slots; for the same reason "nak:search:1:2"
    // has one part too many. "--virtual-speed=3" is an error, whereas "--virtualise" is passed
    // over.
    const std::pair<const char*, const char*> cases[] = {
        { "--virtual=", "needs a value" },
        { "--virtual-channel=-1", "not a MIDI channel from 0 to 15" },
        { "--virtual-channel=16", "not a MIDI channel from 0 to 15" },
        { "--virtual-channel=one", "not a MIDI channel" },
        { "--virtual-latency=-5", "from 0 to 60000" },
        { "--virtual-baud", "needs a value" },
        { "--virtual-baud=fast", "not a baud rate" },
        { "--virtual-fault=nak", "missing target" },
        { "--virtual-fault=crash:identity", "unknown kind \"crash\"" },
        { "--virtual-fault=nak:bank", "unknown target \"bank\"" },
        { "--virtual-fault=nak:program", "program needs a number from 1 to 100" },
        { "--virtual-fault=nak:program:101", "program needs a number from 1 to 100" },
        { "--virtual-fault=silent:octave:0", "octave needs a number from 1 to 6" },
        { "--virtual-fault=nak:scale:7", "scale needs a number from 1 to 6" },
        { "--virtual-fault=nak:identity:0", "count must be a positive number" },
        { "--virtual-fault=nak:scale:2:x", "count must be a positive number" },
        { "--virtual-fault=nak:search:1:2", "too many parts" },
        { "--virtual-play=128", "--virtual-play: \"128\" is not a MIDI note number from 0 to 127" },
        { "--virtual-play=60,,64", "--virtual-play: \"\" is not a MIDI note number" },
        { "--virtual-play=C4", "--virtual-play: \"C4\" is not a MIDI note number" },
        { "--virtual-play=-1", "--virtual-play: \"-1\"" },
        { "--virtual-play=", "The option --virtual-play needs a value" },
        { "--virtual-speed=3", "Unknown option --virtual-speed" },
    };

    for (const auto& [argument, reason] : cases)
    {
        // A new object for each row keeps an earlier error out of the check. The valid "--virtual"
        // in front leaves the second argument as the one that can fail.
        VirtualSynthesizerOptions options;
        EXPECT_FALSE (options.parse ({ "--virtual", argument })) << argument;
        EXPECT_TRUE (options.getError().contains (reason)) << argument << ": " << options.getError();
    }
}

TEST (VirtualSynthesizerSessionTest, MemoryFilePersistsWritesAcrossSessions)
{
    test::TemporaryFolder folder;
    const auto memoryFile = folder.getFile ("memory.bin");
    const auto logFile = folder.getFile ("synth.log");
    x48061_data::ProgramData written;
    written.setName ("Persisted");

    {
        // This block bounds the life of the session. The checks after it need the session to be
        // gone: the ports have disappeared, and the log and memory files are ready to be read.
        VirtualSynthesizerOptions options;
        ASSERT_TRUE (options.parse ({ "--virtual=" + memoryFile.getFullPathName(), "--virtual-channel=3",
                                      "--virtual-log=" + logFile.getFullPathName() }));
        x48061_midi::VirtualSynthesizerSession session;
        juce::String error;
        ASSERT_TRUE (session.start (options, error)) << error;

        // Everything that asks the active service now sees the synthesizer's ports.
        CBWXMidi midi;
        midi.Create ("MidiDevice");
        ASSERT_EQ (midi.GetNumInputs(), 1);
        EXPECT_EQ (midi.GetInputName (0), "tessarine (virtual)");
        EXPECT_TRUE (midi.IsVendorDriverInput (0));
        EXPECT_TRUE (midi.IsVendorDriverOutput (0));
        ASSERT_TRUE (midi.MidiOutOpen (0));
        // The generator's channel 3 has to match "--virtual-channel=3", otherwise the dump would
        // not reach this synthesizer's memory.
        midi.Send (CBWXMidiMessage (x48061_midi::SysExGenerator (3, 0x0144, -1).createProgramDataDump (17, written)));
        // The dump must be fully handled before the log is read. Two entries are then due, the
        // dump and the answer to it.
        ASSERT_TRUE (session.getSynthesizer().waitUntilIdle (2000));
        EXPECT_EQ (session.getSynthesizer().getLog().getEntries().size(), 2u);
    }

    EXPECT_EQ (midi::MidiServiceRegistry::getActiveService()->getInputPorts().size(), 0u); // the real service is back
    // trimEnd removes the last line break, which would otherwise count as a further, empty line.
    EXPECT_EQ (juce::StringArray::fromLines (logFile.loadFileAsString().trimEnd()).size(), 2);
    ASSERT_TRUE (memoryFile.existsAsFile());

    VirtualSynthesizerOptions options;
    ASSERT_TRUE (options.parse ({ "--virtual=" + memoryFile.getFullPathName() }));
    x48061_midi::VirtualSynthesizerSession session;
    juce::String error;
    ASSERT_TRUE (session.start (options, error)) << error;
    EXPECT_EQ (session.getSynthesizer().getMemory()->getProgram (17).getName().trimEnd(), "Persisted");
}

TEST (VirtualSynthesizerSessionTest, RefusesAMemoryFileItCannotReadAndLeavesItAlone)
{
    test::TemporaryFolder folder;
    const auto memoryFile = folder.getFile ("notes.txt");
    ASSERT_TRUE (memoryFile.replaceWithText ("my own notes"));

    VirtualSynthesizerOptions options;
    ASSERT_TRUE (options.parse ({ "--virtual=" + memoryFile.getFullPathName() }));

    {
        // The session is destroyed at the end of this block, so the comparison after it would also
        // notice a write made during destruction.
        x48061_midi::VirtualSynthesizerSession session;
        juce::String error;
        EXPECT_FALSE (session.start (options, error));
        EXPECT_TRUE (error.contains ("cannot read its memory")) << error;
        EXPECT_FALSE (session.isRunning());
    }

    EXPECT_EQ (memoryFile.loadFileAsString(), "my own notes");

    VirtualSynthesizerOptions badLog;
    // Parsing accepts the path without looking at the disk. The folder does not exist, so the
    // failure shows up in start.
    ASSERT_TRUE (badLog.parse ({ "--virtual-log=" + folder.getFile ("missing/folder/log.txt").getFullPathName() }));
    x48061_midi::VirtualSynthesizerSession session;
    juce::String error;
    EXPECT_FALSE (session.start (badLog, error));
    EXPECT_TRUE (error.contains ("cannot write its log")) << error;
}
