/*
 * Builds tone-drafter library files in memory, writes them to a temporary folder and checks the
 * result code and the programs that the importer gives back. A file is a top header tagged
 * 8061AllD followed by three chunks, one of which may be the program set. The builder appends to a
 * single stream, so the order of its calls is the order in the file, and a wrong tag, a wrong
 * count or an early end is made just by calling it differently.
 */
#include "FileTestSupport.h"
#include "support/TemporaryFolder.h"

#include "file/io/FileResultCodes.h"
#include "file/tonedrafter/ToneDrafterLibraryDataImporter.h"

#include <gtest/gtest.h>

namespace
{
using namespace x48061_file;
using test::FileTestSupport;

// The sum is 592. The block takes bytes 0 to 447, the programmer text starts at 448 + 32 = 480 and
// the comment text at 480 + 24 = 504.
constexpr uint32_t programDataSize = 448 + 32 + 24 + 64 + 24;

/** Writes tone-drafter files chunk by chunk. */
struct ToneDrafterFileBuilder
{
    void header (const char* tag, uint32_t dataSize, uint32_t itemCount = 0)
    {
        ToneDrafterFileHeaderReaderWriter h;
        h.tag = tag;
        h.dataSize = dataSize;
        h.itemCount = itemCount;
        h.write (stream);
    }

    void program (int index, const char* programmer = "", const char* comment = "")
    {
        header ("8061PrgD", programDataSize);
        uint8_t data[programDataSize] = {};
        data[0] = (uint8_t) index;
        data[447] = (uint8_t) (index + 1);
        // Texts are cut to their field, and shorter ones are padded by the zeros already in data.
        // A text that fills its field has no terminator: 26 letters leave 24, with the comment
        // directly behind them.
        memcpy (data + 480, programmer, std::min<size_t> (strlen (programmer), 24));
        memcpy (data + 504, comment, std::min<size_t> (strlen (comment), 64));
        stream.write (data, sizeof (data));
    }

    void programSet (uint32_t count = 100, const char* programTag = "8061PrgD")
    {
        // The data size stays that of 100 programs whatever count says, so a count of 99 changes
        // nothing but the header field.
        header ("8061PrgS", 100 * (32 + programDataSize), count);

        for (int i = 0; i < 100; ++i)
        {
            if (i == 50 && juce::String (programTag) != "8061PrgD")
            {
                // The foreign chunk is as long as a program, so nothing but its tag and contents
                // can make the import fail here.
                header (programTag, programDataSize);
                stream.writeRepeatedByte (0, programDataSize);
                continue;
            }

            program (i, i == 7 ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "someone", i == 7 ? "a comment" : "");
        }
    }

    void other (const char* tag = "8061GlbD")
    {
        header (tag, 40);
        stream.writeRepeatedByte (0xEE, 40);
    }

    juce::MemoryOutputStream stream;
};

class ToneDrafterImportTest : public ::testing::Test
{
protected:
    int import (const ToneDrafterFileBuilder& builder, x48061_data::LibraryData& library)
    {
        // The counter gives each import within a test its own file.
        const auto file = folder.getFile ("library" + juce::String (++count) + ".tsrne_all");
        FileTestSupport::writeFile (file, builder.stream.getMemoryBlock());
        return ToneDrafterLibraryDataImporter (&library).read (file);
    }

    test::TemporaryFolder folder;
    int count = 0;
};

TEST_F (ToneDrafterImportTest, ProgramSetIsReadAtAnyOfTheThreePositions)
{
    for (int position = 0; position < 3; ++position)
    {
        ToneDrafterFileBuilder builder;
        builder.header ("8061AllD", 0);

        for (int chunk = 0; chunk < 3; ++chunk)
            chunk == position ? builder.programSet() : builder.other();

        x48061_data::LibraryData library;
        ASSERT_EQ (import (builder, library), readNoError) << position;
        EXPECT_EQ (library.getProgram (42).getBlock()[0], 42);
        EXPECT_EQ (library.getProgram (99).getBlock()[447], 100);
        EXPECT_EQ (library.getProgram (3).getInformation().Programmer, "someone");
        // The comment follows these 24 letters without a gap, so reading past the field would show
        // up as extra characters.
        EXPECT_EQ (library.getProgram (7).getInformation().Programmer, "ABCDEFGHIJKLMNOPQRSTUVWX");
        EXPECT_EQ (library.getProgram (7).getInformation().Comment, "a comment");
    }

    // Without a program set the import succeeds with initial programs.
    ToneDrafterFileBuilder none;
    none.header ("8061AllD", 0);
    none.other();
    none.other ("8061XxxD");
    none.other();
    x48061_data::LibraryData library;
    ASSERT_EQ (import (none, library), readNoError);
    EXPECT_EQ (library.getProgram (0).getBlock(), x48061_data::ProgramData::getInitialBlock());
}

TEST_F (ToneDrafterImportTest, EveryFailureCode)
{
    struct Case
    {
        const char* what;
        std::function<void (ToneDrafterFileBuilder&)> build;
        int expected;
    };

    // A data size of 0 in the top header is not what fails these cases, as the successful imports
    // use it too.
    const std::vector<Case> cases {
        { "empty file", [] (auto&) {}, readErrorInvalidType2 },
        { "wrong top tag", [] (auto& b) { b.header ("8061PrgD", 0); }, readErrorInvalidType3 },
        { "ends before the first chunk", [] (auto& b) { b.header ("8061AllD", 0); }, readErrorInvalidType1 },
        { "ends before the third chunk", [] (auto& b) { b.header ("8061AllD", 0); b.programSet(); b.other(); }, readErrorInvalidType1 },
        { "99 programs", [] (auto& b) { b.header ("8061AllD", 0); b.programSet (99); }, readErrorInvalidProgramNumber },
        { "foreign program chunk", [] (auto& b) { b.header ("8061AllD", 0); b.programSet (100, "8061GlbD"); }, readErrorInvalidType6 },
        { "program set cut short", [] (auto& b) { b.header ("8061AllD", 0); b.header ("8061PrgS", 0, 100); b.program (0); }, readErrorInvalidType5 },
    };

    for (const auto& c : cases)
    {
        ToneDrafterFileBuilder builder;
        c.build (builder);
        x48061_data::LibraryData library;
        EXPECT_EQ (import (builder, library), c.expected) << c.what;
    }

    x48061_data::LibraryData library;
    EXPECT_EQ (ToneDrafterLibraryDataImporter (&library).read (folder.getFile ("missing.tsrne_all")), readErrorOpenFile);
}

TEST_F (ToneDrafterImportTest, BlockCutShortByTheEndOfTheFileIsCompletedWithZeros)
{
    ToneDrafterFileBuilder builder;
    builder.header ("8061AllD", 0);
    builder.header ("8061PrgS", 100 * (32 + programDataSize), 100);

    for (int i = 0; i < 99; ++i)
        builder.program (i);

    // The header promises 592 bytes but 100 follow, at offsets 0 to 99. Byte 99 is therefore the
    // last one from the file and byte 100 the first one filled with zero. The program stays in the
    // library although the import then ends with an error.
    builder.header ("8061PrgD", programDataSize);
    builder.stream.writeRepeatedByte (0x11, 100);

    x48061_data::LibraryData library;
    EXPECT_EQ (import (builder, library), readErrorInvalidType1); // no further chunk header
    EXPECT_EQ (library.getProgram (99).getBlock()[99], 0x11);
    EXPECT_EQ (library.getProgram (99).getBlock()[100], 0);
}
} // namespace
