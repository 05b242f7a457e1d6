/*
 * Runs the command-line tool on files made for each test and checks its exit codes, its messages
 * and the JSON that showJson returns. Library, program and tuning inputs come from the
 * application's own writers or from the "new" command, while makeToneDrafterFile builds the
 * tone-drafter format chunk by chunk. A test then runs a command and reads the outcome back
 * through showJson, so a mismatch can come from the writer, the command or "show". Records count
 * from 0 in the C++ accessors and JSON arrays, but from 1 in "number" and in command arguments.
 */
#include "cli/CliTestFixture.h"

#include "data/library/LibraryData.h"
#include "data/records/ProgramData.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"
#include "file/library/LibraryFileWriter.h"
#include "file/library/ProgramFileWriter.h"
#include "file/tonedrafter/ToneDrafterFileHeaderReaderWriter.h"
#include "file/library/TuneOctFileWriter.h"
#include "file/library/TuneScaleFileWriter.h"

namespace
{
using test::CliTestFixture;

// Gives the same form as the "data" strings of the JSON output: group size 0 leaves no spaces
// between bytes, and the digits are lower case. Block needs data() and size().
template <typename Block>
juce::String hexOf (const Block& block)
{
    return juce::String::toHexString (block.data(), (int) block.size(), 0).toLowerCase();
}

// Edits the raw bytes first, hands them back with setBlock, and sets the name afterwards. The name
// is part of the block, so a setBlock after setName would bring the old name back.
x48061_data::ProgramData makeProgram (const juce::String& name, uint8_t tuningCode)
{
    x48061_data::ProgramData program;
    auto block = program.getBlock();
    block[30] = 0x00; // VCO1 square
    block[31] = 0x40; // VCO2 triangle
    block[42] = 23;   // CUTOFF
    program.setBlock (block.data(), block.size());
    program.setName (name);
    program.setProgramTuningCode (tuningCode);
    program.setInformation ({ "Ada", "warm bass" });
    return program;
}

/** A tone-drafter file whose program set holds 100 programs named "TD 000" ... */
juce::MemoryBlock makeToneDrafterFile (const char* topTag = "8061AllD")
{
    // 592 bytes for one program. The 448-byte program block comes first, and the next field of 32
    // bytes puts the programmer's text at 448 + 32 = 480, the offset used in the loop below.
    constexpr uint32_t programSize = 448 + 32 + 24 + 64 + 24;
    juce::MemoryOutputStream stream;

    // Appends one chunk header to the stream and no data, so the calls have to be made in file
    // order, each followed by the chunk's own bytes.
    const auto header = [&stream] (const char* tag, uint32_t dataSize, uint32_t count)
    {
        x48061_file::ToneDrafterFileHeaderReaderWriter chunk;
        chunk.tag = tag;
        chunk.dataSize = dataSize;
        chunk.itemCount = count;
        chunk.write (stream);
    };

    // The outermost chunk carries size and count 0. Its tag is the one part a caller can change,
    // which lets a test spoil the file type and keep the rest intact.
    header (topTag, 0, 0);
    // The set's size allows 32 bytes besides the data for each program: 100 * (32 + 592) = 62400.
    header ("8061PrgS", 100 * (32 + programSize), 100);

    for (int i = 0; i < 100; ++i)
    {
        header ("8061PrgD", programSize, 0);
        x48061_data::ProgramData program;
        program.setName ("TD " + juce::String (i).paddedLeft ('0', 3));
        // Zeroed so that the fields not filled here are empty. The 10 characters of "Tone Maker"
        // are copied without a terminator, and the zeros behind them end the text.
        uint8_t data[programSize] = {};
        std::memcpy (data, program.getBlock().data(), 448);
        std::memcpy (data + 480, "Tone Maker", 10);
        stream.write (data, sizeof (data));
    }

    header ("8061GlbD", 0, 0);
    header ("8061GlbD", 0, 0);
    return stream.getMemoryBlock();
}
} // namespace

TEST_F (CliTestFixture, NewWritesAnInitialLibraryThatShowPrintsAsJson)
{
    makeLibrary ("initial.tsrnlib");
    const auto json = showJson ("initial.tsrnlib");

    EXPECT_EQ (json["kind"].toString(), "library");
    // ASSERT rather than EXPECT, because the lines below index into these arrays and juce::var
    // needs an index within range. 100 + 6 + 6 makes the 112 records of a whole library.
    ASSERT_EQ (json["programs"].size(), 100);
    ASSERT_EQ (json["scales"].size(), 6);
    ASSERT_EQ (json["octaves"].size(), 6);

    // The last slot shows both countings at once: index 99 holds the program numbered 100.
    const auto& last = json["programs"][99];
    EXPECT_EQ ((int) last["number"], 100);
    EXPECT_EQ (last["name"].toString(), "Init Program");
    EXPECT_EQ (last["vco1Wave"].toString(), "SAW");
    EXPECT_EQ (last["vco2Wave"].toString(), "SAW");
    EXPECT_EQ (last["sliderAssign"].toString(), "PITCH BEND");
    EXPECT_EQ (last["microtuning"].toString(), "Equal Temp");
    EXPECT_EQ (last["programmer"].toString(), "");
    EXPECT_EQ (last["data"].toString(), hexOf (x48061_data::ProgramData::getInitialBlock()));
    EXPECT_EQ (json["scales"][5]["data"].toString(), hexOf (x48061_data::TuneScaleData::getInitialBlock()));
    EXPECT_EQ ((int) json["octaves"][0]["number"], 1);
    EXPECT_EQ (json["octaves"][0]["data"].toString(), hexOf (x48061_data::TuneOctData::getInitialBlock()));
}

// Each kind of single-record file goes through its own writer and is shown again. The "kind" value
// tells them apart, and the record sits in the list that belongs to its kind.
TEST_F (CliTestFixture, ShowReadsProgramTuningAndSiblingFiles)
{
    const auto program = makeProgram ("Bass One", 130);
    ASSERT_EQ (x48061_file::ProgramFileWriter (&program).write (file ("bass.tsrnprog")), 0);

    x48061_data::TuneScaleData scale;
    scale.setSemitone (60, 61);
    scale.setInformation ({ "Bob", "stretched" });
    ASSERT_EQ (x48061_file::TuneScaleFileWriter (&scale).write (file ("sibling.cnrltuns")), 0);

    x48061_data::TuneOctData octave;
    octave.setInformation ({ "Cy", "just" });
    ASSERT_EQ (x48061_file::TuneOctFileWriter (&octave).write (file ("octave.tsrntuno")), 0);

    const auto shownProgram = showJson ("bass.tsrnprog");
    EXPECT_EQ (shownProgram["kind"].toString(), "program");
    ASSERT_EQ (shownProgram["programs"].size(), 1);
    // JSON keeps the name's padding to 12 characters, here 8 letters and 4 spaces. "Init Program"
    // fills all 12, so it shows none.
    EXPECT_EQ (shownProgram["programs"][0]["name"].toString(), "Bass One    ");
    EXPECT_EQ (shownProgram["programs"][0]["vco1Wave"].toString(), "SQR");
    EXPECT_EQ (shownProgram["programs"][0]["vco2Wave"].toString(), "TRI");
    EXPECT_EQ (shownProgram["programs"][0]["sliderAssign"].toString(), "CUTOFF");
    EXPECT_EQ (shownProgram["programs"][0]["microtuning"].toString(), "UserScale3");
    EXPECT_EQ (shownProgram["programs"][0]["comment"].toString(), "warm bass");
    EXPECT_EQ (shownProgram["programs"][0]["data"].toString(), hexOf (program.getBlock()));
    // A file without scales still has the "scales" list, only empty, so readers of the JSON need
    // no special case.
    EXPECT_EQ (shownProgram["scales"].size(), 0);

    const auto shownScale = showJson ("sibling.cnrltuns");
    EXPECT_EQ (shownScale["kind"].toString(), "tunescale");
    ASSERT_EQ (shownScale["scales"].size(), 1);
    EXPECT_EQ (shownScale["scales"][0]["programmer"].toString(), "Bob");
    EXPECT_EQ (shownScale["scales"][0]["comment"].toString(), "stretched");
    EXPECT_EQ (shownScale["scales"][0]["data"].toString(), hexOf (scale.getBlock()));

    const auto shownOctave = showJson ("octave.tsrntuno");
    EXPECT_EQ (shownOctave["kind"].toString(), "tuneoct");
    EXPECT_EQ (shownOctave["octaves"][0]["programmer"].toString(), "Cy");

    const auto text = run ({ "show", path ("bass.tsrnprog") });
    EXPECT_EQ (text.exitCode, 0);
    // Fixes the column widths: a three-digit number, then the 12-character name and 2 spaces,
    // waves in columns of 8 and the slider target in one of 15. Changing a width breaks this line.
    EXPECT_TRUE (text.out.contains ("001  Bass One      SQR     TRI     CUTOFF         UserScale3")) << text.out;
}

TEST_F (CliTestFixture, ImportToneDrafterWritesANewLibrary)
{
    // The pointer and the size come from two separate calls. Both temporaries live until the end
    // of the full expression and hold equal bytes, so the pointer is still valid during the write
    // and the size fits it.
    ASSERT_TRUE (file ("sounds.tsrne_all").replaceWithData (makeToneDrafterFile().getData(), makeToneDrafterFile().getSize()));

    const auto result = run ({ "import-tone-drafter", path ("sounds.tsrne_all"), path ("imported.tsrnlib") });
    ASSERT_EQ (result.exitCode, 0) << result.err;

    const auto json = showJson ("imported.tsrnlib");
    EXPECT_EQ (json["programs"][42]["name"].toString(), "TD 042      ");
    EXPECT_EQ (json["programs"][42]["programmer"].toString(), "Tone Maker");
    // "show" also reads the tone-drafter file directly, without an import first.
    EXPECT_EQ (showJson ("sounds.tsrne_all")["programs"][7]["name"].toString(), "TD 007      ");
}

// The exit code is 30 plus the reader's code, for example 31 for code 1, 44 for code 14 and 47 for
// code 17. Each row gives the arguments, the exit code and a piece of the expected message.
TEST_F (CliTestFixture, ReadFailuresExitWithThirtyPlusTheReadCodeAndTheSystemsMessage)
{
    // A tag that is valid for a single program, but not at the top of the file, so the reader
    // fails on the type and not on the length.
    const auto wrongTop = makeToneDrafterFile ("8061PrgD");
    ASSERT_TRUE (file ("wrong.tsrne_all").replaceWithData (wrongTop.getData(), wrongTop.getSize()));
    ASSERT_TRUE (file ("text.tsrnlib").replaceWithText ("not a library"));
    x48061_data::TuneScaleData scale;
    // A well-formed file with the wrong content: it holds a scale under a program's extension.
    // That gives 47 for missing program data, where plain text gives 44.
    ASSERT_EQ (x48061_file::TuneScaleFileWriter (&scale).write (file ("scale-only.tsrnprog")), 0);

    expectFailures ({
        { { "show", path ("missing.tsrnlib") }, 31, "missing.tsrnlib\": the file does not exist." },
        { { "show", path ("text.tsrnlib") }, 44, "The file is not supported format file." },
        { { "show", path ("scale-only.tsrnprog") }, 47, "The file does not include program data." },
        { { "show", path ("wrong.tsrne_all") }, 35, "Invalid Type3" },
        { { "import-tone-drafter", path ("wrong.tsrne_all"), path ("out.tsrnlib") }, 35, "Invalid Type3" },
        { { "make-preset", path ("text.tsrnlib"), path ("out.tsrnpreset"), "--id=X", "--name=Y" }, 44, "The file is not supported format file." },
    });

    // A failed read must leave no output behind, not even an empty file.
    EXPECT_FALSE (file ("out.tsrnlib").exists());
    EXPECT_FALSE (file ("out.tsrnpreset").exists());
}

// Here the base is 70: a folder in the way gives 70 + 2, a file that cannot be replaced gives 70 +
// 1.
TEST_F (CliTestFixture, WriteFailuresExitWithSeventyPlusTheWriteCodeAndKeepTheOldFile)
{
    // A folder with a library's name makes the target exist without being a file that could be
    // replaced.
    ASSERT_TRUE (file ("folder.tsrnlib").createDirectory());
    const auto folderResult = run ({ "new", path ("folder.tsrnlib") });
    EXPECT_EQ (folderResult.exitCode, 72);
    EXPECT_TRUE (folderResult.err.contains ("Failed to access the file."));

    ASSERT_TRUE (file ("locked.tsrnlib").replaceWithText ("precious"));
    ASSERT_TRUE (file ("locked.tsrnlib").setReadOnly (true));
    const auto lockedResult = run ({ "new", path ("locked.tsrnlib") });
    EXPECT_EQ (lockedResult.exitCode, 71);
    EXPECT_TRUE (lockedResult.err.contains ("Cannot delete the existing file."));
    // The old content has to survive, so the refusal must come before anything is written to the
    // target.
    EXPECT_EQ (file ("locked.tsrnlib").loadFileAsString(), "precious");
}

TEST_F (CliTestFixture, WrongUsageExitsWithTwo)
{
    makeLibrary ("lib.tsrnlib");

    // Numbers are tried just outside their ranges: programs 0 and 101 against 1 to 100, octave 7
    // against 6 slots, channel 17 against 16. The first entry runs the tool with no arguments at
    // all.
    const juce::StringArray cases[] = {
        {},
        { "frobnicate" },
        { "new" },
        { "new", "a.tsrnlib", "b.tsrnlib" },
        { "show", path ("lib.tsrnlib"), "--colour" },
        { "show", path ("notes.txt") },
        { "receive-programs", path ("lib.tsrnlib"), "0", "--virtual" },
        { "write-programs", path ("lib.tsrnlib"), "101", "--virtual" },
        { "receive-tuning", path ("lib.tsrnlib"), "--virtual" },
        { "write-tuning", path ("lib.tsrnlib"), "--scale=1", "--octave=1", "--virtual" },
        { "send-tuning", path ("lib.tsrnlib"), "--octave=7", "--virtual" },
        { "receive-all", path ("out.tsrnlib"), "--virtual-channel=17" },
        { "receive-all", path ("out.tsrnlib"), "--in=only-one" },
        { "template", path ("lib.tsrnlib"), "--scale=1", "No Such Tuning" },
        { "template", path ("lib.tsrnlib"), "--scale=1", "24" },
        { "make-preset", path ("lib.tsrnlib"), path ("p.tsrnpreset"), "--name=N" },
        { "make-preset", path ("lib.tsrnlib"), path ("p.tsrnpreset"), "--id=I", "--name=N", "--programs=0" },
    };

    // Many cases name this existing library, so its bytes are compared after the whole loop to
    // show that wrong usage changes nothing.
    const auto before = bytesOf (file ("lib.tsrnlib"));

    for (const auto& arguments : cases)
    {
        const auto result = run (arguments);
        // The arguments are added to the failure text because the loop would otherwise not tell
        // which case failed.
        EXPECT_EQ (result.exitCode, 2) << arguments.joinIntoString (" ") << "\n" << result.out << result.err;
        EXPECT_TRUE (result.err.isNotEmpty()) << arguments.joinIntoString (" ");
    }

    EXPECT_EQ (bytesOf (file ("lib.tsrnlib")), before);
    EXPECT_FALSE (file ("out.tsrnlib").exists());
}

TEST_F (CliTestFixture, HelpNamesEveryCommandAndVersionIsTheProductVersion)
{
    const auto help = run ({ "--help" });
    EXPECT_EQ (help.exitCode, 0);

    // The space or line end after the name makes the match cover a whole word, so a longer command
    // that begins with the same letters does not count.
    for (const auto* command : { "ports", "scan", "receive-all", "write-all", "receive-programs", "write-programs",
                                 "receive-tuning", "write-tuning", "send-tuning", "show", "new", "import-tone-drafter",
                                 "import-scala", "export-scala", "template", "make-preset", "presets", "install-preset" })
        EXPECT_TRUE (help.out.contains ("patchbook " + juce::String (command) + " ") || help.out.contains ("patchbook " + juce::String (command) + "\n"))
            << command;

    const auto version = run ({ "--version" });
    EXPECT_EQ (version.exitCode, 0);
    EXPECT_EQ (version.out.trim(), "1.2.0");
}

TEST_F (CliTestFixture, MakePresetWritesTheLibrarysProgramsWithoutTheirInformation)
{
    x48061_data::LibraryData library;
    // getProgram gives access to the slot itself, so the assignment changes the library. Index 4
    // is program 5.
    library.getProgram (4) = makeProgram ("Lead", 0);
    ASSERT_EQ (x48061_file::LibraryFileWriter (&library).write (file ("lib.tsrnlib")), 0);

    const auto result = run ({ "make-preset", path ("lib.tsrnlib"), path ("pack.tsrnpreset"), "--id=MyPack", "--name=My Pack",
                               "--author=Ada", "--date=2026/12/13", "--copyright=(c) Ada", "--version=3", "--programs=40" });
    ASSERT_EQ (result.exitCode, 0) << result.err;

    const auto json = showJson ("pack.tsrnpreset");
    EXPECT_EQ (json["kind"].toString(), "preset");
    EXPECT_EQ (json["preset"]["dataId"].toString(), "MyPack");
    EXPECT_EQ (json["preset"]["name"].toString(), "My Pack");
    EXPECT_EQ (json["preset"]["author"].toString(), "Ada");
    EXPECT_EQ (json["preset"]["copyright"].toString(), "(c) Ada");
    EXPECT_EQ (json["preset"]["date"].toString(), "2026/12/13");
    // No option was given for the prefix, so it stays empty.
    EXPECT_EQ (json["preset"]["prefix"].toString(), "");
    EXPECT_EQ ((int) json["preset"]["version"], 3);
    // --programs sets this number alone. The pack still holds all 100 program slots, as the next
    // check shows.
    EXPECT_EQ ((int) json["preset"]["numOfProg"], 40);
    ASSERT_EQ (json["programs"].size(), 100);
    EXPECT_EQ (json["programs"][4]["name"].toString(), "Lead        ");
    // makeProgram set a programmer, so an empty text here proves that make-preset removed it. The
    // name stays.
    EXPECT_EQ (json["programs"][4]["programmer"].toString(), "");
}

TEST_F (CliTestFixture, PresetsAreInstalledInTheApplicationsPresetFolder)
{
    makeLibrary ("lib.tsrnlib");
    ASSERT_EQ (run ({ "make-preset", path ("lib.tsrnlib"), path ("pack.tsrnpreset"), "--id=MyPack", "--name=Mine" }).exitCode, 0);

    const auto before = run ({ "presets" });
    ASSERT_EQ (before.exitCode, 0) << before.err;
    // The factory preset is listed first, which is why the installed pack gets number 2 below.
    EXPECT_TRUE (before.out.startsWith ("1  Factory Preset")) << before.out;

    const auto installed = run ({ "install-preset", path ("pack.tsrnpreset") });
    ASSERT_EQ (installed.exitCode, 0) << installed.err;

    const auto after = run ({ "presets" });
    EXPECT_TRUE (after.out.contains ("2  MyPack  Name: Mine")) << after.out;

    // Built on the home folder the tool was started with. The installed copy takes its file name
    // from the pack's id, not from the name of the source file, and its extension changes to
    // .itsrnpreset.
    const auto presetFolder = tool.getHome().getChildFile (".config/VELM/VELM tessarine Patchbook/Preset Data");
    EXPECT_TRUE (presetFolder.getChildFile ("MyPack.itsrnpreset").existsAsFile());
    EXPECT_EQ (showJson (presetFolder.getChildFile ("MyPack.itsrnpreset").getFullPathName())["preset"]["name"].toString(), "Mine");

    // A readable library that is no preset pack: the import fails with 59, apart from the 30s used
    // for unreadable files.
    const auto broken = run ({ "install-preset", path ("lib.tsrnlib") });
    EXPECT_EQ (broken.exitCode, 59);
    EXPECT_TRUE (broken.err.contains ("Failed to import preset data."));
}

TEST_F (CliTestFixture, PresetsRemakeADamagedIndexOnceAndNeverWriteThroughALink)
{
    makeLibrary ("lib.tsrnlib");
    ASSERT_EQ (run ({ "make-preset", path ("lib.tsrnlib"), path ("pack.tsrnpreset"), "--id=MyPack", "--name=Mine" }).exitCode, 0);
    ASSERT_EQ (run ({ "install-preset", path ("pack.tsrnpreset") }).exitCode, 0);

    // The index is a link to a file of the user's that is no index.
    const auto presetFolder = tool.getHome().getChildFile (".config/VELM/VELM tessarine Patchbook/Preset Data");
    const auto index = presetFolder.getChildFile ("PresetFileInformation.xml");
    const auto notes = file ("notes.txt");
    ASSERT_TRUE (notes.replaceWithText ("my notes"));
    // The first install made a real index. It has to go before symlink is called, since symlink
    // fails when the path already exists.
    ASSERT_TRUE (index.deleteFile());
    ASSERT_EQ (::symlink (notes.getFullPathName().toRawUTF8(), index.getFullPathName().toRawUTF8()), 0);

    const auto first = run ({ "presets" });
    ASSERT_EQ (first.exitCode, 0) << first.err;
    EXPECT_TRUE (first.out.contains ("Factory Preset")) << first.out;
    EXPECT_TRUE (first.out.contains ("MyPack  Name: Mine")) << first.out;
    // The whole text is compared, so a second message would fail too. The 2 packs are the factory
    // preset and MyPack, both found again from the folder.
    EXPECT_EQ (first.err, "patchbook: The list of installed presets could not be read. It was made again from the files in the "
                          "preset folder (preset packs: 2); the old list was kept as \"PresetFileInformation.xml.damaged\".\n");
    // Writing to the index path in place would follow the link and replace the user's text. The
    // new index must be a file of its own instead, as the next check shows.
    EXPECT_EQ (notes.loadFileAsString(), "my notes");
    EXPECT_FALSE (index.isSymbolicLink());

    // The remade index has to be readable: the second run gives the same list and no message.
    const auto second = run ({ "presets" });
    EXPECT_EQ (second.exitCode, 0);
    EXPECT_TRUE (second.err.isEmpty()) << second.err;
    EXPECT_EQ (second.out, first.out);
}
