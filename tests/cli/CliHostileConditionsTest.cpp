/*
 * Puts the tool under awkward conditions: texts full of control characters, two commands on the
 * same file at once, paths that name the same file twice, bad file names and a slow or unsaveable
 * virtual synthesizer. The helpers build the hostile texts and predict how they come back after
 * storage. runTogether starts the competing commands, and the tests repeat it over several rounds
 * because a clash depends on timing. Where a command is refused, the files involved are compared
 * byte by byte or looked for afterwards.
 */
#include "cli/CliTestFixture.h"

#include "data/library/LibraryData.h"
#include "data/records/ProgramData.h"
#include "file/library/LibraryFileWriter.h"
#include "file/library/ProgramFileWriter.h"

#include <future>
#include <unistd.h>

namespace
{
using test::CliTestFixture;
using x48061_data::LibraryData;

/** Every control character, quotes, backslashes, a line separator (U+2028),
    DEL and a character outside the Basic Multilingual Plane. */
juce::StringArray hostileTexts()
{
    juce::StringArray texts;

    // Starts at 1 because a zero character would end the string. The 31 texts from here and the 3
    // below make 34.
    for (juce::juce_wchar c = 1; c < 0x20; ++c)
        texts.add ("c" + juce::String::charToString (c) + "d");

    texts.add ("\"quoted\" and \\back\\slashed\\");
    texts.add (juce::String::fromUTF8 ("line\xe2\x80\xa8separator \xf0\x9f\x8e\xb9 piano \x7f del"));
    // Begins with a terminal colour sequence and has a CR LF pair, so it tests both escaping and
    // the change of line ends. It has to stay last, as other code takes the last text for scale 1.
    texts.add ("\x1b[31mred\x1b[0m\r\nnext line");
    return texts;
}

/** The text as the library file gives it back: XML keeps line ends as LF. */
juce::String asStored (const juce::String& text)
{
    // The pair must be replaced first. "a\r\nb" becomes "a\nb" this way, while replacing single
    // CRs first would give two line feeds.
    return text.replace ("\r\n", "\n").replaceCharacter ('\r', '\n');
}

int occurrences (const juce::String& text, const juce::String& part)
{
    int count = 0;

    // The search goes on one character after the last hit, so overlapping hits count: "aa" is
    // found twice in "aaa".
    for (auto at = text.indexOf (part); at >= 0; at = text.indexOf (at + 1, part))
        ++count;

    return count;
}

/** A control character other than a line break, raw in the text. */
bool hasRawControlCharacter (const juce::String& text)
{
    // Steps through decoded characters, not bytes. U+2028 contains the byte 0x80 in UTF-8 but is
    // one character far above 0x9f, so it is not mistaken for a control. DEL and the range 0x80 to
    // 0x9f count as controls too.
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if ((*p < 0x20 && *p != '\n') || (*p >= 0x7f && *p <= 0x9f))
            return true;

    return false;
}

class CliHostileConditionsTest : public CliTestFixture
{
protected:
    // Writes with the application's writer, so the texts reach the file without passing through
    // the command line.
    void writeLibrary (const juce::String& name, const LibraryData& library) const
    {
        ASSERT_EQ (x48061_file::LibraryFileWriter (&library).write (file (name)), 0);
    }

    /** A library whose program comments and programmers hold the hostile texts. */
    LibraryData hostileLibrary() const
    {
        LibraryData library;
        const auto texts = hostileTexts();

        // Program i gets text i as its comment and the text from the other end of the list as its
        // programmer: with 34 texts, program 0 has programmer 33 and comment 0. Both fields thus
        // meet each text. The list must not grow beyond the 100 programs.
        for (int i = 0; i < texts.size(); ++i)
            library.getProgram (i).setInformation ({ texts[texts.size() - 1 - i], texts[i] });

        library.getTuneScale (0).setInformation ({ texts[0], texts[texts.size() - 1] });
        return library;
    }

    /** Whether python's json module, which follows RFC 8259 strictly for
        strings, reads the text. */
    bool isStrictJson (const juce::String& text) const
    {
        const auto json = folder.getFile ("output.json");
        // Written as UTF-8 without a byte order mark, which Python's json would reject. The null
        // line ending keeps the text as it is, where the default would change the line ends under
        // test.
        json.replaceWithText (text, false, false, nullptr);
        juce::ChildProcess python;
        const auto started = python.start (juce::StringArray { "python3", "-c",
                                                               "import json,sys; json.load(open(sys.argv[1], encoding='utf-8'))",
                                                               json.getFullPathName() });
        // Reading all output waits for the process to close it, so the exit code is asked for
        // afterwards.
        const auto output = started ? python.readAllProcessOutput() : juce::String ("python3 did not start");
        EXPECT_EQ (python.getExitCode(), 0u) << output;
        // getExitCode gives 0 when there is no process, so started has to be tested as well.
        return started && python.getExitCode() == 0;
    }

    /** Two commands started at the same moment. */
    std::pair<test::PatchbookProcess::Result, test::PatchbookProcess::Result> runTogether (const juce::StringArray& first,
                                                                                          const juce::StringArray& second) const
    {
        // The async policy gives each command its own thread. The default policy may put off the
        // work until get(), and the two would then run one after the other. The references stay
        // valid because both get() calls finish before the return.
        auto one = std::async (std::launch::async, [&] { return run (first); });
        auto two = std::async (std::launch::async, [&] { return run (second); });
        return { one.get(), two.get() };
    }
};
} // namespace

TEST_F (CliHostileConditionsTest, ShowJsonIsStrictJsonWhateverTheTextsHold)
{
    writeLibrary ("hostile.tsrnlib", hostileLibrary());
    const auto shown = run ({ "show", path ("hostile.tsrnlib"), "--json" });
    ASSERT_EQ (shown.exitCode, 0) << shown.err;
    EXPECT_TRUE (isStrictJson (shown.out));
    // Strict JSON allows tab and CR between values, so the parser alone would not notice them.
    // Line feed is left out of the set, since the output has several lines.
    EXPECT_FALSE (shown.out.containsAnyOf ("\x01\x1b\x1f\r\t"));

    const auto json = juce::JSON::parse (shown.out);
    const auto texts = hostileTexts();

    for (int i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ (json["programs"][i]["comment"].toString(), asStored (texts[i])) << i;
        EXPECT_EQ (json["programs"][i]["programmer"].toString(), asStored (texts[texts.size() - 1 - i])) << i;
    }

    EXPECT_EQ (json["scales"][0]["comment"].toString(), asStored (texts[texts.size() - 1]));

    // A preset pack's information, as make-preset takes it from the command line.
    const auto allTexts = texts.joinIntoString ("|");
    ASSERT_EQ (run ({ "make-preset", path ("hostile.tsrnlib"), path ("pack.tsrnpreset"), "--id=" + allTexts, "--name=" + allTexts }).exitCode, 0);
    const auto pack = run ({ "show", path ("pack.tsrnpreset"), "--json" });
    ASSERT_EQ (pack.exitCode, 0) << pack.err;
    EXPECT_TRUE (isStrictJson (pack.out));
    EXPECT_EQ (juce::JSON::parse (pack.out)["preset"]["name"].toString(), asStored (allTexts));
    EXPECT_EQ (juce::JSON::parse (pack.out)["preset"]["dataId"].toString(), asStored (allTexts));
}

TEST_F (CliHostileConditionsTest, TextOutputShowsControlCharactersAsEscapes)
{
    writeLibrary ("hostile.tsrnlib", hostileLibrary());
    const auto shown = run ({ "show", path ("hostile.tsrnlib") });
    ASSERT_EQ (shown.exitCode, 0) << shown.err;
    EXPECT_FALSE (hasRawControlCharacter (shown.out));
    // This is the last hostile text, held by program 34 and by scale 1. Its CR LF was stored as
    // LF, hence the single \n escape.
    EXPECT_TRUE (shown.out.contains ("Comment: \\u001b[31mred\\u001b[0m\\nnext line")) << shown.out;

    // The literal is split after \x07 because the E that follows is a hex digit and would become
    // part of the escape.
    ASSERT_EQ (run ({ "make-preset", path ("hostile.tsrnlib"), path ("pack.tsrnpreset"),
                      "--id=\x1b]0;title\x07" "Evil\nID", "--name=Name\r\x1b[2J" }).exitCode, 0);
    ASSERT_EQ (run ({ "install-preset", path ("pack.tsrnpreset") }).exitCode, 0);
    const auto listed = run ({ "presets" });
    ASSERT_EQ (listed.exitCode, 0) << listed.err;
    EXPECT_FALSE (hasRawControlCharacter (listed.out)) << listed.out;
    // The CR in the name shows up as \n, as storage turns it into a line feed before "presets"
    // prints it.
    EXPECT_TRUE (listed.out.contains ("\\u001b]0;title\\u0007Evil\\nID  Name: Name\\n\\u001b[2J")) << listed.out;
}

TEST_F (CliHostileConditionsTest, CommandsThatChangeOneLibraryAtOnceLoseNoChange)
{
    makeLibrary ("initial.tsrnlib");
    const auto initialScale = showJson ("initial.tsrnlib")["scales"][0]["data"].toString();

    // Each round starts from a fresh copy, so a change kept from an earlier round cannot hide a
    // lost one.
    for (int round = 0; round < 12; ++round)
    {
        ASSERT_TRUE (file ("initial.tsrnlib").copyFileTo (file ("shared.tsrnlib")));
        // Both commands read the whole library, change a different scale and save the whole
        // library. Without taking turns, the later save would put back the old scale of the other.
        const auto [first, second] = runTogether ({ "template", path ("shared.tsrnlib"), "--scale=1", "LM003" },
                                                  { "template", path ("shared.tsrnlib"), "--scale=2", "LM003" });
        ASSERT_EQ (first.exitCode, 0) << first.err;
        ASSERT_EQ (second.exitCode, 0) << second.err;

        const auto scales = showJson ("shared.tsrnlib")["scales"];
        // Both slots are checked after both commands reported success, since a lost change shows
        // up as initial data in one of them.
        EXPECT_NE (scales[0]["data"].toString(), initialScale) << "round " << round;
        EXPECT_NE (scales[1]["data"].toString(), initialScale) << "round " << round;
    }
}

TEST_F (CliHostileConditionsTest, AVirtualMemoryFileInUseIsRefusedAndNoWriteIsLost)
{
    LibraryData one, two;
    // Different scales and different values, so each write can be recognised in the memory file.
    one.getTuneScale (0).setFractionHigh (60, 11);
    two.getTuneScale (1).setFractionHigh (60, 22);
    writeLibrary ("one.tsrnlib", one);
    writeLibrary ("two.tsrnlib", two);
    const auto scaleData = [this] (const juce::String& name, int index) { return showJson (name)["scales"][index]["data"].toString(); };
    int refusals = 0;

    for (int round = 0; round < 8; ++round)
    {
        file ("synth.tsrnlib").deleteFile();
        makeLibrary ("synth.tsrnlib");
        const auto memory = "--virtual=" + path ("synth.tsrnlib");
        // The latency keeps each command busy for longer, which makes it likelier that the two
        // overlap.
        const auto [first, second] = runTogether ({ "write-tuning", path ("one.tsrnlib"), "--scale=1", "--yes", memory, "--virtual-latency=20" },
                                                  { "write-tuning", path ("two.tsrnlib"), "--scale=2", "--yes", memory, "--virtual-latency=20" });

        for (const auto* result : { &first, &second })
        {
            // Success and exit code 3 are both right here. Which one comes, and for which command,
            // depends on timing.
            ASSERT_TRUE (result->exitCode == 0 || result->exitCode == 3) << result->err;

            if (result->exitCode == 3)
            {
                ++refusals;
                EXPECT_TRUE (result->err.contains (path ("synth.tsrnlib") + "\" is in use")) << result->err;
            }
        }

        // Every write that reported success is in the memory file.
        if (first.exitCode == 0)
        {
            // A refused command promises nothing, so the memory is compared with the source just
            // for those that succeeded.
            EXPECT_EQ (scaleData ("synth.tsrnlib", 0), scaleData ("one.tsrnlib", 0)) << "round " << round;
        }

        if (second.exitCode == 0)
        {
            EXPECT_EQ (scaleData ("synth.tsrnlib", 1), scaleData ("two.tsrnlib", 1)) << "round " << round;
        }
    }

    // Recorded, not checked: rounds in which the commands happen not to overlap have no refusal.
    RecordProperty ("refusals", refusals);
}

TEST_F (CliHostileConditionsTest, AnOutputThatIsAnInputOrAnotherOutputIsRefused)
{
    makeLibrary ("lib.tsrnlib");
    ASSERT_EQ (run ({ "new", path ("other.tsrnlib") }).exitCode, 0);
    ASSERT_EQ (run ({ "make-preset", path ("lib.tsrnlib"), path ("pack.tsrnpreset"), "--id=P", "--name=P" }).exitCode, 0);
    // A symbolic and a hard link give the library two more names. Comparing path texts would miss
    // them, so the files themselves have to be compared.
    ASSERT_EQ (::symlink (path ("lib.tsrnlib").toRawUTF8(), path ("link.tsrnlib").toRawUTF8()), 0);
    ASSERT_EQ (::link (path ("lib.tsrnlib").toRawUTF8(), path ("hard.tsrnlib").toRawUTF8()), 0);
    file ("t.tsrne_all").replaceWithText ("not really a tone-drafter file");
    const auto library = bytesOf (file ("lib.tsrnlib"));
    const auto pack = bytesOf (file ("pack.tsrnpreset"));
    const auto toneDrafter = bytesOf (file ("t.tsrne_all"));

    struct Case
    {
        juce::StringArray arguments;
        // The two pieces the message must contain: a path where the file was a plain argument, the
        // option's name where it came from --virtual or --virtual-log.
        juce::String first, second;
    };

    // The second case names out.scl for both outputs, and that file does not exist yet, so the
    // comparison must also work for paths without a file behind them.
    const Case cases[] {
        { { "export-scala", path ("lib.tsrnlib"), "--scale=1", path ("lib.tsrnlib") }, path ("lib.tsrnlib"), path ("lib.tsrnlib") },
        { { "export-scala", path ("other.tsrnlib"), "--scale=1", path ("out.scl"), "--map=" + path ("out.scl") }, path ("out.scl"), path ("out.scl") },
        { { "export-scala", path ("lib.tsrnlib"), "--scale=1", path ("link.tsrnlib") }, path ("lib.tsrnlib"), path ("link.tsrnlib") },
        { { "export-scala", path ("lib.tsrnlib"), "--scale=1", path ("hard.tsrnlib") }, path ("lib.tsrnlib"), path ("hard.tsrnlib") },
        { { "import-tone-drafter", path ("t.tsrne_all"), path ("t.tsrne_all") }, path ("t.tsrne_all"), path ("t.tsrne_all") },
        { { "make-preset", path ("lib.tsrnlib"), path ("link.tsrnlib"), "--id=X", "--name=Y" }, path ("lib.tsrnlib"), path ("link.tsrnlib") },
        { { "write-all", path ("lib.tsrnlib"), "--yes", "--virtual=" + path ("lib.tsrnlib") }, path ("lib.tsrnlib"), "--virtual=" },
        { { "write-all", path ("lib.tsrnlib"), "--yes", "--virtual", "--virtual-log=" + path ("lib.tsrnlib") }, path ("lib.tsrnlib"), "--virtual-log=" },
        { { "receive-programs", path ("lib.tsrnlib"), "1", "--virtual=" + path ("hard.tsrnlib") }, path ("lib.tsrnlib"), "--virtual=" },
        { { "write-all", path ("other.tsrnlib"), "--yes", "--virtual=" + path ("lib.tsrnlib"), "--virtual-log=" + path ("link.tsrnlib") },
          "--virtual=", "--virtual-log=" },
    };

    for (const auto& testCase : cases)
    {
        const auto result = run (testCase.arguments);
        EXPECT_EQ (result.exitCode, 2) << testCase.arguments.joinIntoString (" ") << "\n" << result.err;
        EXPECT_TRUE (result.err.contains (testCase.first) && result.err.contains (testCase.second)
                     && result.err.contains ("are the same file"))
            << result.err;
    }

    // A memory file that is not a whole library is refused, not rewritten.
    x48061_data::ProgramData program;
    ASSERT_EQ (x48061_file::ProgramFileWriter (&program).write (file ("one.tsrnprog")), 0);
    const auto programFile = bytesOf (file ("one.tsrnprog"));

    // Both files are readable, but neither serves as a synthesizer's memory: one is a preset pack,
    // the other holds a single program. Saving the memory over them would destroy them.
    expectFailures ({
        { { "write-all", path ("other.tsrnlib"), "--yes", "--virtual=" + path ("pack.tsrnpreset") }, 2, "cannot read its memory" },
        { { "write-all", path ("other.tsrnlib"), "--yes", "--virtual=" + path ("one.tsrnprog") }, 2, "cannot read its memory" },
    });

    EXPECT_EQ (bytesOf (file ("lib.tsrnlib")), library);
    EXPECT_EQ (bytesOf (file ("pack.tsrnpreset")), pack);
    EXPECT_EQ (bytesOf (file ("t.tsrne_all")), toneDrafter);
    EXPECT_EQ (bytesOf (file ("one.tsrnprog")), programFile);
    // Saving through the link's path could have put a regular file in its place, which comparing
    // the library's bytes would not reveal.
    EXPECT_TRUE (file ("link.tsrnlib").isSymbolicLink());
    EXPECT_FALSE (file ("out.scl").exists());
}

TEST_F (CliHostileConditionsTest, MissingAndUnreadableFilesAreNamedAndFileNamesMustBeUtf8)
{
    makeLibrary ("lib.tsrnlib");
    ASSERT_TRUE (file ("folder.tsrnlib").createDirectory());
    ASSERT_TRUE (file ("folder.scl").createDirectory());

    // A missing file and an unreadable one share exit code 31, so the message has to tell them
    // apart and name the path. The folders carry the right extensions, so the extension check is
    // not what stops them.
    expectFailures ({
        { { "show", path ("missing.tsrnlib") }, 31, "missing.tsrnlib\": the file does not exist." },
        { { "show", path ("folder.tsrnlib") }, 31, "folder.tsrnlib\": the file cannot be read." },
        { { "template", path ("missing.tsrnlib"), "--scale=1", "LM003" }, 31, "missing.tsrnlib\": the file does not exist." },
        { { "import-tone-drafter", path ("missing.tsrne_all"), path ("out.tsrnlib") }, 31, "missing.tsrne_all\": the file does not exist." },
        { { "install-preset", path ("missing.tsrnpreset") }, 31, "missing.tsrnpreset\": the file does not exist." },
        { { "import-scala", path ("lib.tsrnlib"), "--scale=1", path ("folder.scl") }, 31, "folder.scl\": the file cannot be read." },
        { { "make-preset", path ("missing.tsrnlib"), path ("p.tsrnpreset"), "--id=X", "--name=Y" }, 31, "the file does not exist." },
    });

    // A name that is not UTF-8 is refused by every command, before any file is touched.
    const std::string notUtf8 = file ("x").getFullPathName().toStdString() + "\xff\xfe.tsrnlib";

    for (const auto& command : std::vector<std::vector<std::string>> {
             { "new", notUtf8 },
             { "show", notUtf8 },
             { "template", notUtf8, "--scale=1", "LM003" },
             { "export-scala", path ("lib.tsrnlib").toStdString(), "--scale=1", notUtf8 },
             { "receive-all", notUtf8, "--virtual" },
         })
    {
        const auto result = tool.runBytes (command);
        EXPECT_EQ (result.exitCode, 2) << command[0] << "\n" << result.err;
        EXPECT_TRUE (result.err.contains ("is not UTF-8 text")) << result.err;
    }

    // The refused name begins with "x", so this pattern would find a file made under it, even with
    // the odd bytes replaced.
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFiles, "x*"), 0);
}

TEST_F (CliHostileConditionsTest, RepeatedOptionsMessagesOnceAndTheSlowSynthesizer)
{
    makeLibrary ("lib.tsrnlib");

    // A repeated option is refused even if the values differ, so neither the first nor the last
    // silently wins. In the last row, a latency of 1500 uses up the 1.5 s of the device search and
    // gives 12, a device failure and not wrong usage.
    expectFailures ({
        { { "template", path ("lib.tsrnlib"), "--scale=1", "--scale=2", "LM003" }, 2, "option --scale given more than once" },
        { { "export-scala", path ("lib.tsrnlib"), "--octave=1", path ("o.scl"), "--map=" + path ("a.kbm"), "--map=" + path ("b.kbm") },
          2, "option --map given more than once" },
        { { "write-all", path ("lib.tsrnlib"), "--yes", "--virtual", "--virtual-latency=1", "--virtual-latency=2" },
          2, "option --virtual-latency given more than once" },
        { { "write-tuning", path ("lib.tsrnlib"), "--scale=1", "--yes", "--virtual", "--virtual-latency=1500" },
          12, "no answer to the device search within 1.5 s" },
    });

    // The virtual synthesizer cannot save its memory: said once.
    const auto unsaved = run ({ "write-all", path ("lib.tsrnlib"), "--yes", "--virtual=" + path ("gone/synth.tsrnlib") });
    EXPECT_EQ (unsaved.exitCode, 73) << unsaved.err;
    // Counted, because a plain contains would also accept the message printed several times.
    EXPECT_EQ (occurrences (unsaved.err, "cannot save its memory"), 1) << unsaved.err;
}
