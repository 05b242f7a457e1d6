/*
 * Checks the history the tool keeps in an SQLite file under its home folder: which events are
 * recorded, how versions are told apart, and how records are restored. The tests run ordinary
 * commands, most of them against a virtual synthesizer whose memory is a library file, and then
 * query the history through the tool itself. Snapshots stand for events and count the records
 * involved, while versions stand for distinct contents of a slot. Both lists come newest first,
 * and the tests index them on that basis.
 */
#include "cli/CliTestFixture.h"
#include "data/library/LibraryData.h"
#include "file/library/LibraryFileWriter.h"

#include <thread>

namespace
{
using test::CliTestFixture;

class CliHistoryTest : public CliTestFixture
{
protected:
    juce::File historyFile() const
    {
        return tool.getHome().getChildFile (".local/share/tessarine-patchbook/history.sqlite");
    }

    // Names the file that makeSynthesizer writes. Called before it, the commands would not find
    // "Warm Bass" there.
    juce::String virtualMemory() const { return "--virtual=" + path ("synth.tsrnlib"); }

    /** A synthesizer whose program 5 is "Warm Bass". */
    void makeSynthesizer() const
    {
        x48061_data::LibraryData library;
        library.getProgram (4).setName ("Warm Bass");
        ASSERT_EQ (x48061_file::LibraryFileWriter (&library).write (file ("synth.tsrnlib")), 0);
    }

    /** "patchbook history ARGS --json", parsed. */
    juce::var historyJson (juce::StringArray arguments, const char* list) const
    {
        // arguments is taken by value, so adding the command and --json leaves the caller's list
        // alone. The list parameter picks the array out of the parsed object.
        arguments.insert (0, "history");
        arguments.add ("--json");
        const auto result = run (arguments);
        // EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ (result.exitCode, 0) << result.err;
        return juce::JSON::parse (result.out)[list];
    }

    juce::var snapshots() const { return historyJson ({ "--snapshots" }, "snapshots"); }

    // Turns each snapshot into "event count", such as "saved 112", so that a whole history can be
    // compared in one line.
    juce::StringArray snapshotEvents() const
    {
        juce::StringArray events;

        const auto list = snapshots();

        for (int i = 0; i < list.size(); ++i)
            events.add (list[i]["event"].toString() + " " + list[i]["records"].toString());

        return events;
    }
};

TEST_F (CliHistoryTest, EveryCommandRecordsWhatItOpenedSavedReceivedAndWrote)
{
    makeSynthesizer();
    makeLibrary ("lib.tsrnlib");
    ASSERT_EQ (run ({ "receive-programs", path ("lib.tsrnlib"), "5", virtualMemory() }).exitCode, 0);
    ASSERT_EQ (run ({ "write-tuning", path ("lib.tsrnlib"), "--scale=2", virtualMemory(), "--yes" }).exitCode, 0);
    showJson ("lib.tsrnlib");

    // Read from the right: "new" saved 112, receive-programs opened, received 1 and saved,
    // write-tuning opened and wrote 1, and "show" opened. makeSynthesizer leaves no entry because
    // it does not run the tool.
    EXPECT_EQ (snapshotEvents(), juce::StringArray ({ "opened 112", "written 1", "opened 112", "saved 112", "received 1", "opened 112", "saved 112" }));

    const auto list = snapshots();
    // An event has either a device or a file. Entry 1 is the write to the synthesizer, entry 2 the
    // library opened for it, and the other field is absent.
    EXPECT_EQ (list[1]["device"].toString(), "tessarine (virtual)");
    EXPECT_TRUE (list[1]["file"].isVoid());
    EXPECT_EQ (list[2]["file"].toString(), path ("lib.tsrnlib"));
    EXPECT_TRUE (list[2]["device"].isVoid());

    // The search ignores case, and the version carries the event that first brought it in,
    // although the library was saved and opened with it later.
    const auto found = historyJson ({ "--name=warm BASS" }, "versions");
    ASSERT_EQ (found.size(), 1);
    EXPECT_EQ (found[0]["kind"].toString(), "program");
    EXPECT_EQ ((int) found[0]["number"], 5);
    EXPECT_EQ (found[0]["name"].toString(), "Warm Bass");
    EXPECT_EQ (found[0]["event"].toString(), "received");
    EXPECT_EQ (found[0]["device"].toString(), "tessarine (virtual)");
    EXPECT_EQ (found[0]["hash"].toString().length(), 64);
    EXPECT_TRUE (found[0]["firstSeen"].toString().endsWith ("Z"));

    const auto text = run ({ "history", "--name=warm" });
    EXPECT_EQ (text.exitCode, 0);
    EXPECT_TRUE (text.out.contains ("program 5  \"Warm Bass\"")) << text.out;
}

TEST_F (CliHistoryTest, TheSameContentTwiceIsOneVersion)
{
    makeSynthesizer();
    makeLibrary ("lib.tsrnlib");

    for (int i = 0; i < 2; ++i)
        ASSERT_EQ (run ({ "receive-programs", path ("lib.tsrnlib"), "5", virtualMemory() }).exitCode, 0);

    const auto versions = historyJson ({ "--program=5" }, "versions");
    // The second receive brings the same bytes, so it adds no version.
    ASSERT_EQ (versions.size(), 2); // the initial program and Warm Bass
    EXPECT_EQ (versions[0]["name"].toString(), "Warm Bass");
    EXPECT_EQ (versions[1]["name"].toString(), "Init Program");
    EXPECT_EQ (historyJson ({ "--program=5", "--limit=1" }, "versions").size(), 1);
    // Slot 6 of the octaves never changed, so it has its initial version alone. The file is given
    // by name without a folder.
    EXPECT_EQ (historyJson ({ "--file=lib.tsrnlib", "--octave=6" }, "versions").size(), 1);
    EXPECT_EQ (historyJson ({ "--file=other.tsrnlib" }, "versions").size(), 0);
}

TEST_F (CliHistoryTest, RestoreGivesBackTheExactRecords)
{
    makeSynthesizer();
    makeLibrary ("lib.tsrnlib");
    const auto initial = showJson ("lib.tsrnlib");
    ASSERT_EQ (run ({ "receive-programs", path ("lib.tsrnlib"), "5", virtualMemory() }).exitCode, 0);
    const auto received = showJson ("lib.tsrnlib");

    const auto versions = historyJson ({ "--program=5" }, "versions");
    // The newest is first: index 0 is the received program, index 1 the one it replaced.
    const auto warmBass = versions[0]["id"].toString();
    const auto initialProgram = versions[1]["id"].toString();

    // Back to the initial program in its own slot; Warm Bass also into slot 9.
    ASSERT_EQ (run ({ "restore", path ("lib.tsrnlib"), "--version=" + initialProgram }).exitCode, 0);
    // Compared as text because juce::var compares objects by identity, so two separately parsed
    // trees would differ.
    EXPECT_EQ (juce::JSON::toString (showJson ("lib.tsrnlib")), juce::JSON::toString (initial));
    ASSERT_EQ (run ({ "restore", path ("lib.tsrnlib"), "--version=" + warmBass, "--program=9" }).exitCode, 0);
    const auto programs = showJson ("lib.tsrnlib")["programs"];
    // --program=9 goes to index 8, while program 5 keeps what the first restore put there.
    EXPECT_EQ (programs[8]["data"].toString(), received["programs"][4]["data"].toString());
    EXPECT_EQ (programs[4]["data"].toString(), initial["programs"][4]["data"].toString());

    // The first snapshot is the library "new" saved.
    ASSERT_EQ (run ({ "restore-snapshot", "1", path ("again.tsrnlib") }).exitCode, 0);
    EXPECT_EQ (juce::JSON::toString (showJson ("again.tsrnlib")), juce::JSON::toString (initial));

    // The ids are checked before any output is made, so out.tsrnlib must not exist afterwards. A
    // version also cannot go into a slot of another kind.
    expectFailures ({
        { { "restore", path ("lib.tsrnlib"), "--version=999" }, 2, "unknown version 999" },
        { { "restore", path ("lib.tsrnlib"), "--version=" + warmBass, "--scale=1" }, 2, "is a program" },
        { { "restore", path ("lib.tsrnlib") }, 2, "needs --version=ID" },
        { { "restore-snapshot", "999", path ("out.tsrnlib") }, 2, "unknown snapshot 999" },
        { { "restore-snapshot", "x1", path ("out.tsrnlib") }, 2, "unknown snapshot x1" },
        { { "history", "--program=101" }, 2, "--program must be a number from 1 to 100" },
        { { "history", "--scale=1", "--octave=2" }, 2, "only one of" },
        { { "history", "--limit=0" }, 2, "--limit must be" },
    });
    EXPECT_FALSE (file ("out.tsrnlib").exists());
}

TEST_F (CliHistoryTest, FourProcessesRecordingAtOnceLoseNoEvent)
{
    constexpr int processes = 4, runsEach = 3;
    std::vector<std::thread> threads;
    // Atomic because all four threads may count a failure at the same time.
    std::atomic<int> failures { 0 };

    // p is captured by value, as the loop changes it while the threads run. The rest is captured
    // by reference, which holds because the threads are joined before the function goes on.
    for (int p = 0; p < processes; ++p)
        threads.emplace_back ([&, p] {
            for (int i = 0; i < runsEach; ++i)
            {
                // Every run has its own file name, so the history file is what the processes
                // compete for. Any text on the error output, such as a warning that history is not
                // kept, counts as a failure.
                const auto result = run ({ "new", path ("lib" + juce::String (p) + "-" + juce::String (i) + ".tsrnlib") });

                if (result.exitCode != 0 || result.err.isNotEmpty())
                    ++failures;
            }
        });

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (failures.load(), 0);
    const auto events = snapshotEvents();
    EXPECT_EQ (events.size(), processes * runsEach);
    // Taking out each "saved 112" and the commas leaves nothing when all 12 events are of that
    // form.
    EXPECT_EQ (events.joinIntoString (",").replace ("saved 112", "").removeCharacters (","), "");
    EXPECT_EQ (historyJson ({}, "versions").size(), 112); // every library had the same records
}

TEST_F (CliHistoryTest, NoHistoryAndThePreferenceTurnRecordingOff)
{
    makeLibrary ("lib.tsrnlib");
    ASSERT_EQ (run ({ "show", path ("lib.tsrnlib"), "--no-history" }).exitCode, 0);
    ASSERT_EQ (run ({ "new", path ("b.tsrnlib"), "--no-history" }).exitCode, 0);
    // Asking for the preference writes no preferences file of its own.
    EXPECT_FALSE (tool.getHome().getChildFile (".config").exists());

    const auto preferences = tool.getHome().getChildFile (".config/VELM/VELM tessarine Patchbook/PreferencesData.xml");
    ASSERT_TRUE (preferences.getParentDirectory().createDirectory());
    // Value 0 turns recording off without any option on the command line.
    ASSERT_TRUE (preferences.replaceWithText ("<PreferencesData><KeepHistory Value=\"0\"/></PreferencesData>"));
    ASSERT_EQ (run ({ "new", path ("c.tsrnlib") }).exitCode, 0);

    // Four commands have run, but the one entry is from makeLibrary. The two with --no-history and
    // the one under the preference left none.
    EXPECT_EQ (snapshotEvents(), juce::StringArray ({ "saved 112" }));
}

TEST_F (CliHistoryTest, ADamagedHistoryStartsAgainAndAnUnusableOneOnlyWarns)
{
    ASSERT_TRUE (historyFile().getParentDirectory().createDirectory());
    // 8000 bytes that are no database, so the file exists but cannot be opened as a history.
    ASSERT_TRUE (historyFile().replaceWithText (juce::String::repeatedString ("damaged ", 1000)));

    const auto first = run ({ "new", path ("a.tsrnlib") });
    EXPECT_EQ (first.exitCode, 0);
    EXPECT_EQ (first.err, "");
    EXPECT_TRUE (historyFile().getSiblingFile ("history.sqlite.damaged").existsAsFile());
    EXPECT_EQ (snapshotEvents(), juce::StringArray ({ "saved 112" }));

    // A file where the history's folder should be: nothing can be kept.
    ASSERT_TRUE (historyFile().getParentDirectory().deleteRecursively());
    // With a plain file at the folder's path, the folder cannot be created, so the tool cannot
    // start again with a new history as above.
    ASSERT_TRUE (historyFile().getParentDirectory().replaceWithText ("in the way"));

    const auto second = run ({ "receive-all", path ("b.tsrnlib"), virtualMemory() });
    EXPECT_EQ (second.exitCode, 0) << second.err;
    EXPECT_TRUE (file ("b.tsrnlib").existsAsFile());
    EXPECT_TRUE (second.err.startsWith ("History is not being kept: ")) << second.err;
    // No line break inside the text: the warning is one line, though the command has several
    // events to record.
    EXPECT_EQ (second.err.trimEnd().indexOf ("\n"), -1) << second.err;

    const auto listed = run ({ "history" });
    // Commands that merely record go on with a warning, but "history" has nothing to show without
    // the file and fails.
    EXPECT_EQ (listed.exitCode, 2);
    EXPECT_TRUE (listed.err.contains ("the history cannot be read")) << listed.err;
}
} // namespace
