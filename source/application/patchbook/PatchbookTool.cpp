/*
 * Turns a command line into one call of a command function and returns its exit status. The
 * constructor fills a table with one row per command, and the lookup by name, the argument checks
 * and the command list in the help text all work from that table. A run answers help and version
 * requests first, then checks options, argument count and file uses, sets whether history is kept,
 * and only then calls the row's function. A usage mistake found by these checks therefore ends the
 * run before the command starts.
 */
#include "application/patchbook/PatchbookTool.h"

#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookDoctorCommand.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PatchbookFileCommands.h"
#include "application/patchbook/PatchbookFileUses.h"
#include "application/patchbook/PatchbookHistory.h"
#include "application/patchbook/PatchbookHistoryCommands.h"
#include "application/patchbook/PatchbookPortCommands.h"
#include "application/patchbook/PatchbookPresetCommands.h"
#include "application/patchbook/PatchbookSynthesizerCommands.h"
#include "application/patchbook/PatchbookTuningCommands.h"
#include "midi/virtualsynth/VirtualSynthesizerOptions.h"

#include <cstring>

namespace x48061_application
{
namespace
{
using Synth = PatchbookSynthesizerCommands;
using Tuning = PatchbookTuningCommands;
// Short name for the marker that lifts the upper limit on positional arguments, as in the rows
// that take a list of programs.
constexpr int any = PatchbookCommand::anyNumber;

const juce::StringArray tuningOptions { "scale", "octave" };
} // namespace

PatchbookTool::PatchbookTool()
{
    // Each row gives name, usage, summary, least and greatest number of positionals, accepted
    // options, whether the command talks to the synthesizer, the function and the file roles. The
    // roles follow the positionals: receive-all, which only writes OUT, has "w", write-all, which
    // reads LIB, has "r", and receive-programs, which reads LIB and writes it back, has "b". A
    // change to a command's arguments has to be made in the usage, the counts and the roles
    // together. The order of the rows is their order in the help text.
    commands = {
        { "ports", "patchbook ports", "lists the input and output ports of the active MIDI service", 0, 0, {}, false, PatchbookPortCommands::listPorts, "" },
        { "scan", "patchbook scan", "searches the synthesizer on every port and prints the ports that answered", 0, 0, {}, false, PatchbookPortCommands::scan, "" },
        { "doctor", "patchbook doctor [--json]", "checks the connection to the synthesizer step by step; writes nothing to it", 0, 0, { "json" }, true, PatchbookDoctorCommand::run, "" },
        { "receive-all", "patchbook receive-all OUT", "receives the whole library into the library file OUT", 1, 1, {}, true, Synth::receiveAll, "w" },
        { "write-all", "patchbook write-all LIB [--yes]", "writes the whole library LIB to the synthesizer", 1, 1, { "yes", "ignore-checksums" }, true, Synth::writeAll, "r" },
        { "receive-programs", "patchbook receive-programs LIB P...", "receives the programs P (1 to 100) into LIB", 2, any, { "ignore-checksums" }, true, Synth::receivePrograms, "b" },
        { "write-programs", "patchbook write-programs LIB P... [--yes]", "writes the programs P (1 to 100) of LIB to the synthesizer", 2, any, { "yes", "ignore-checksums" }, true, Synth::writePrograms, "r" },
        { "receive-tuning", "patchbook receive-tuning LIB --scale=N|--octave=N", "receives a user tuning (1 to 6) into LIB", 1, 1, { "scale", "octave", "ignore-checksums" }, true, Synth::receiveTuning, "b" },
        { "write-tuning", "patchbook write-tuning LIB --scale=N|--octave=N [--yes]", "writes a user tuning of LIB to the synthesizer", 1, 1, { "scale", "octave", "yes", "ignore-checksums" }, true, Synth::writeTuning, "r" },
        { "send-tuning", "patchbook send-tuning LIB --scale=N|--octave=N [--yes]", "sends a user tuning of LIB to the synthesizer's current tuning", 1, 1, { "scale", "octave", "yes", "ignore-checksums" }, true, Synth::sendTuning, "r" },
        { "show", "patchbook show FILE [--json]", "prints the records of a library, program, preset, tuning or tone-drafter file", 1, 1, { "json", "ignore-checksums" }, false, PatchbookFileCommands::show, "r" },
        { "new", "patchbook new OUT", "writes an initial library file", 1, 1, {}, false, PatchbookFileCommands::newLibrary, "w" },
        { "import-tone-drafter", "patchbook import-tone-drafter IN OUT", "imports a tone-drafter file into the new library file OUT", 2, 2, {}, false, PatchbookFileCommands::importToneDrafter, "rw" },
        { "import-scala", "patchbook import-scala LIB --scale=N|--octave=N SCL [--map=KBM]", "imports a Scala scale (after the keyboard map) into a user tuning of LIB", 2, 2, { "scale", "octave", "map", "ignore-checksums" }, false, Tuning::importScala, "br:r" },
        { "export-scala", "patchbook export-scala LIB --scale=N|--octave=N OUT.scl [--map=OUT.kbm]", "exports a user tuning of LIB as Scala files", 2, 2, { "scale", "octave", "map", "ignore-checksums" }, false, Tuning::exportScala, "rw:w" },
        { "template", "patchbook template LIB --scale=N|--octave=N NAME", "applies a tuning template (\"Equal Temp\" ... \"LM003\" or 1 to 23)", 2, 2, { "scale", "octave", "ignore-checksums" }, false, Tuning::applyTemplate, "b" },
        { "make-preset", "patchbook make-preset LIB OUT --id=ID --name=NAME [--author=A] [--date=D] [--copyright=C] [--version=N] [--programs=N]",
          "makes a preset file from the library LIB", 2, 2, { "id", "name", "author", "date", "copyright", "version", "programs", "ignore-checksums" }, false, PatchbookFileCommands::makePreset, "rw" },
        { "history", "patchbook history [--program=P|--scale=N|--octave=N] [--name=TEXT] [--file=LIB] [--limit=N] [--json]", "lists the versions in the sound history, newest first; with --snapshots [--json] its events", 0, 0, { "program", "scale", "octave", "name", "file", "limit", "json", "snapshots" }, false, PatchbookHistoryCommands::history, "" },
        { "restore", "patchbook restore LIB --version=ID [--program=P|--scale=N|--octave=N]", "puts a version of the history into LIB, in its own slot or the one given", 1, 1, { "version", "program", "scale", "octave", "ignore-checksums" }, false, PatchbookHistoryCommands::restore, "b" },
        { "restore-snapshot", "patchbook restore-snapshot ID OUT", "writes a snapshot of the history as the library file OUT", 2, 2, {}, false, PatchbookHistoryCommands::restoreSnapshot, "-w" },
        { "presets", "patchbook presets", "lists the installed preset packs", 0, 0, {}, false, PatchbookPresetCommands::list, "" },
        { "install-preset", "patchbook install-preset FILE", "installs a preset pack", 1, 1, {}, false, PatchbookPresetCommands::install, "r" },
    };
}

juce::String PatchbookTool::getVersionText()
{
    // JUCE's build defines this macro, so the help text and --version show the same string.
    return JUCE_APPLICATION_VERSION_STRING;
}

juce::String PatchbookTool::getUsageText() const
{
    juce::StringArray lines;
    lines.add ("Usage: patchbook COMMAND [ARGUMENTS] [OPTIONS]");
    lines.add ("The command-line librarian of tessarine Patchbook " + getVersionText() + ".");
    lines.add ("Programs are numbered 1 to 100, scales and octaves 1 to 6.");
    lines.add ({});
    lines.add ("Commands:");

    // Taken from the table, so a new row appears in the help by itself. The surrounding text is
    // fixed and has to be changed by hand when number ranges, common options or exit statuses
    // change.
    for (const auto& command : commands)
    {
        lines.add ("  " + command.usage);
        lines.add ("      " + command.summary);
    }

    lines.add ({});
    lines.add ("Choosing the synthesizer (every command that talks to it):");
    lines.add ("  (default)                    search the synthesizer on every MIDI port");
    lines.add ("  --in=NAME --out=NAME         use these MIDI ports (see 'patchbook ports')");
    // The class that parses these options also supplies their help lines, which keeps the two in
    // one place.
    lines.addArray (x48061_midi::VirtualSynthesizerOptions::getHelpLines());
    lines.add ("  --yes                        write without asking the write warning's question");
    lines.add ({});
    lines.add ("Reading files (every command that reads a library, program, preset or tuning file):");
    lines.add ("  --ignore-checksums           read a file whose zip entries fail their CRC-32 check");
    lines.add ("                               (refused with status 44 without it)");
    lines.add ({});
    lines.add ("Sound history (every command that reads or writes a library or exchanges records with the synthesizer):");
    lines.add ("  --no-history                 add nothing to the history (also the preference KeepHistory = 0)");
    lines.add ({});
    lines.add ("  --help                       this text");
    lines.add ("  --version                    the version");
    lines.add ({});
    // Each family adds its own base to a result code: a read result of 14 gives 30 + 14 = 44, the
    // status named above for damaged zip entries, and a write result of 1 gives 71.
    lines.add ("Exit status: 0 success, 2 wrong usage, 3 the memory file of --virtual=FILE in use by another");
    lines.add ("program, 11 to 20 communication failures (10 + result), 31 to 61 read failures (30 + result;");
    lines.add ("31 also for a file that does not exist, cannot be read or is not a regular file; 44 for damaged");
    lines.add ("zip entries), 71 to 73 write failures (70 + result).");
    lines.add ({});
    lines.add ("patchbook doctor runs six steps: ports, search, identity, round-trip, loop, repeat. Each prints");
    lines.add ("ok, warning or failed with what it found and one sentence of advice; a step that cannot run");
    lines.add ("after a failure is skipped. Exit status 0 when no step failed, else 10 + the result of the first");
    // The same base of 10 as for the other communication failures: a first failed step with result
    // 2 ends the doctor with status 12.
    lines.add ("failed step: 12 no usable ports, 13 no answer, 14 not a tessarine, 15 refused, 18 broken replies.");
    lines.add ("With --json: {\"verdict\": V, \"steps\": [{\"step\": NAME, \"title\": T, \"verdict\": V, \"skipped\": B,");
    lines.add ("\"detail\": D, \"advice\": A, \"values\": {...}}, ...]}, V one of \"ok\", \"warning\", \"failed\".");
    // The separator goes between the lines only, so the text ends without a line break.
    return lines.joinIntoString ("\n");
}

// Compares the whole name, case included, and returns null when no row matches. The pointer refers
// into the table, so it is valid only while the tool exists and the table stays unchanged; only
// the constructor fills it.
const PatchbookCommand* PatchbookTool::findCommand (const juce::String& name) const
{
    for (const auto& command : commands)
        if (command.name == name)
            return &command;

    return nullptr;
}

// The checks run in a fixed order and the first failure is the one reported: unknown options,
// repeated options, number of positionals, then the use of the files. The command functions rely
// on the count, for example when they take the first positional as the library.
int PatchbookTool::checkArguments (const PatchbookCommand& command, const PatchbookArguments& arguments)
{
    // A copy, so that the additions below do not end up in the command table.
    auto allowed = command.options;
    // Accepted by every command, though no row lists it.
    allowed.add (PatchbookHistory::noHistoryOption);

    // Ports and scan are marked as not talking to the synthesizer in the table, so "scan --in=X"
    // is refused as an unknown option.
    if (command.talksToSynthesizer)
        allowed.addArray ({ "in", "out" });

    if (const auto unknown = arguments.findUnknownOptions (allowed); ! unknown.isEmpty())
        return PatchbookFailure::usage ("unknown option " + unknown.joinIntoString (", ") + " for '" + command.name + "'");

    if (const auto repeated = arguments.findRepeatedOptions(); ! repeated.isEmpty())
        return PatchbookFailure::usage ("option " + repeated.joinIntoString (", ") + " given more than once");

    const auto count = arguments.getNumPositionals();

    // The marker for any number is ruled out before the upper comparison, so it never acts as a
    // limit itself. "receive-programs LIB" has 1 positional where 2 are needed and fails;
    // "write-all A B" has 2 where 1 is allowed and fails too.
    if (count < command.minimumPositionals
        || (command.maximumPositionals != PatchbookCommand::anyNumber && count > command.maximumPositionals))
        return PatchbookFailure::usage ("wrong arguments; usage: " + command.usage);

    return PatchbookFileUses (arguments, command.fileRoles, command.talksToSynthesizer).check();
}

int PatchbookTool::run (const juce::StringArray& argumentList)
{
    const PatchbookArguments arguments (argumentList);
    // Looked up this early because the version test below needs the command's options. It may be
    // null until the unknown-command test further down.
    const auto* command = findCommand (arguments.getCommand());

    // make-preset has a --version of its own; everywhere else --version and
    // --help answer before anything else is looked at.
    if (arguments.hasOption ("help") || arguments.getCommand() == "help")
    {
        PatchbookConsole::printLine (getUsageText());
        return PatchbookExitStatus::success;
    }

    // The row's own option list decides: make-preset and restore both list "version", so there the
    // option goes on to the command. With an unknown command the version is still printed, as that
    // mistake is only tested later.
    if (arguments.hasOption ("version") && (command == nullptr || ! command->options.contains ("version")))
    {
        PatchbookConsole::printLine (getVersionText());
        return PatchbookExitStatus::success;
    }

    // Tested before the null pointer, since an empty name matches no row either and would
    // otherwise be reported as an unknown command ''.
    if (arguments.getCommand().isEmpty())
        return PatchbookFailure::usage ("no command given");

    if (command == nullptr)
        return PatchbookFailure::usage ("unknown command '" + arguments.getCommand() + "'");

    if (const auto status = checkArguments (*command, arguments); status != PatchbookExitStatus::success)
        return status;

    // Set in both directions on each run, because the setting is static and would otherwise carry
    // over from an earlier run in the same process. It has to precede the command, which may
    // record history while it runs.
    PatchbookHistory::setEnabled (! arguments.hasOption (PatchbookHistory::noHistoryOption));
    return command->run (arguments);
}
int PatchbookTool::run (int argc, const char* const* argv)
{
    juce::StringArray arguments;

    // Starts at 1 to skip the program name, so the number in the message counts the user's
    // arguments: the first word after "patchbook" is argument 1.
    for (int i = 1; i < argc; ++i)
    {
        // Checked on the raw bytes, before the conversion to a juce::String. The first invalid
        // argument ends the run, even when a help or version request is also on the line.
        if (! juce::CharPointer_UTF8::isValidString (argv[i], (int) std::strlen (argv[i])))
            return PatchbookFailure::usage ("argument " + juce::String (i) + " is not UTF-8 text; "
                                            "file names must be valid UTF-8");

        arguments.add (juce::String::fromUTF8 (argv[i]));
    }

    // Picks the overload for a StringArray, which does the actual work and can also be called
    // directly with a prepared list.
    return run (arguments);
}
} // namespace x48061_application
