/*
 * Tests the records in memory: the program block with its name and tuning code, the scale and
 * octave tunings built from three-byte entries, and the library that holds them. Most cases
 * concern limits, that is, how input that is too long, too short or out of range is cut, filled,
 * masked or redirected. The information texts live beside the block, and the last tests show that
 * assigning, copying and initialising treat them differently for programs and tunings.
 */
#include "data/library/LibraryData.h"
#include "data/records/ProgramData.h"
#include "data/records/ProgramTuning.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace x48061_data;

namespace
{
std::vector<uint8_t> hexBytes (const char* text)
{
    std::vector<uint8_t> bytes;
    for (const auto& token : juce::StringArray::fromTokens (text, " ", ""))
        bytes.push_back ((uint8_t) token.getHexValue32());
    return bytes;
}

// Both ends are inclusive, matching byte ranges as written in a layout: 16 to 31 gives 16 bytes.
template <typename Block>
std::vector<uint8_t> slice (const Block& block, size_t from, size_t to)
{
    return { block.begin() + (std::ptrdiff_t) from, block.begin() + (std::ptrdiff_t) to + 1 };
}
} // namespace

TEST (ProgramDataTest, InitialBlockMatchesTheInstrumentsInitProgram)
{
    const ProgramData program;
    const auto& block = program.getBlock();

    // Four bytes of tag are followed by twelve of name, so the name starts at byte 4.
    EXPECT_EQ (std::string (block.begin(), block.begin() + 16), "PROGInit Program");
    EXPECT_EQ (slice (block, 16, 31), hexBytes ("80 00 80 00 FF 00 FF 00 00 00 80 80 80 00 90 90"));
    EXPECT_EQ (slice (block, 32, 46), hexBytes ("00 33 00 00 00 32 00 00 00 00 38 22 00 66 00"));
    EXPECT_EQ (slice (block, 47, 95), std::vector<uint8_t> (49, 0xFF));
    EXPECT_EQ (std::string (block.begin() + 96, block.begin() + 100), "SEQD");
    EXPECT_EQ (slice (block, 100, 447), std::vector<uint8_t> (348, 0x00));
    EXPECT_EQ (program.getName(), "Init Program");
    EXPECT_EQ (program.getProgramTuningCode(), 0);
    EXPECT_EQ (block[42], 56);
    EXPECT_EQ (program.getInformation(), ProgramInformation {});
}

TEST (ProgramDataTest, SetBlockTruncatesAndZeroFills)
{
    std::vector<uint8_t> source (500);
    // The step of 7 makes neighbouring bytes differ, so data copied to a shifted position would
    // not match.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (uint8_t) (i * 7 + 1);

    ProgramData program;
    // Only the first 448 of the 500 bytes fit; the rest is dropped.
    program.setBlock (source.data(), source.size());
    EXPECT_TRUE (std::equal (program.getBlock().begin(), program.getBlock().end(), source.begin()));

    // The second, shorter call must also wipe what the first one left behind byte 9.
    program.setBlock (source.data(), 10);
    EXPECT_TRUE (std::equal (source.begin(), source.begin() + 10, program.getBlock().begin()));
    EXPECT_EQ (slice (program.getBlock(), 10, 447), std::vector<uint8_t> (438, 0));

    program.initialise();
    // A null pointer is allowed with length zero and gives a block of zeros, which is not the same
    // as the initial program.
    program.setBlock (nullptr, 0);
    EXPECT_EQ (slice (program.getBlock(), 0, 447), std::vector<uint8_t> (448, 0));
}

TEST (ProgramDataTest, NameRules)
{
    ProgramData program;

    // Names hold twelve characters, so the last two are cut off.
    program.setName ("Fourteen chars");
    EXPECT_EQ (program.getName(), "Fourteen cha");

    program.setName ("Bee");
    // Short names are padded with spaces, and the padding is part of what getName returns.
    EXPECT_EQ (program.getName(), "Bee         ");
    EXPECT_EQ (slice (program.getBlock(), 4, 15), hexBytes ("42 65 65 20 20 20 20 20 20 20 20 20"));

    auto block = program.getBlock();
    // Reading a name stops at the first byte outside ASCII. Byte 7 follows "Bee" in bytes 4 to 6,
    // so the padding behind it is lost as well.
    block[7] = 0xC3;
    program.setBlock (block.data(), block.size());
    EXPECT_EQ (program.getName(), "Bee");

    // A zero ends the name too, here right after its first character.
    block[5] = 0x00;
    program.setBlock (block.data(), block.size());
    EXPECT_EQ (program.getName(), "B");
}

TEST (ProgramDataTest, TuningCodeToListPosition)
{
    struct Case { int code; int position; };
    // Codes 0 to 22 are their own position, and 128 to 139 move down by 105, so 128 gives 23 and
    // 139 gives 34. The tested codes between and above these ranges fall back to position 0.
    const Case cases[] = { { 0, 0 }, { 22, 22 }, { 23, 0 }, { 127, 0 }, { 128, 23 }, { 133, 28 },
                           { 134, 29 }, { 139, 34 }, { 140, 0 }, { 255, 0 } };

    for (const auto& c : cases)
    {
        ProgramData program;
        program.setProgramTuningCode ((uint8_t) c.code);
        EXPECT_EQ (program.getProgramTuning(), c.position) << "code " << c.code;
        // The stored code stays as it was even when its position falls back to 0, so showing a
        // program does not alter it.
        EXPECT_EQ (program.getProgramTuningCode(), c.code);
    }

    // The round trip starts from positions, because several codes share position 0 and could not
    // be recovered from it.
    for (int position = 0; position < ProgramTuning::numListPositions; ++position)
        EXPECT_EQ (ProgramTuning::listPositionFromCode (ProgramTuning::codeFromListPosition (position)), position);

    EXPECT_EQ (ProgramTuning (23).getCode(), 128);
    EXPECT_EQ (ProgramTuning (34).getCode(), 139);
}

TEST (TuningDataTest, InitialBlocksAreEqualTemperament)
{
    const TuneScaleData scale;
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (scale.getEntry (note), (TuningEntry { (uint8_t) note, 0, 0 }));

    const TuneOctData octave;
    // Twelve entries of three bytes: the semitone, then the high and low parts of the fraction.
    EXPECT_EQ (slice (octave.getBlock(), 0, 35),
               hexBytes ("00 00 00 01 00 00 02 00 00 03 00 00 04 00 00 05 00 00 "
                         "06 00 00 07 00 00 08 00 00 09 00 00 0A 00 00 0B 00 00"));
}

TEST (TuningDataTest, EntriesAreSevenBitAndOctaveSemitonesSigned)
{
    TuneOctData octave;
    // Bit 7 is dropped on storing: 0xFF becomes 0x7F, which read as a signed seven-bit number is
    // -1, and 0x80 becomes 0.
    octave.setSemitone (0, 0xFF);
    octave.setFractionHigh (0, 0x80);
    EXPECT_EQ (octave.getBlock()[0], 0x7F);
    EXPECT_EQ (octave.getFractionHigh (0), 0);
    EXPECT_EQ (octave.getRelativeSemitone (0), -1);

    octave.setSemitone (1, -12);
    EXPECT_EQ (octave.getRelativeSemitone (1), -12);
    octave.setSemitone (2, 23);
    EXPECT_EQ (octave.getRelativeSemitone (2), 23);

    std::vector<uint8_t> raw (384, 0xFF);
    TuneScaleData scale;
    // Ten bytes cover entries 0 to 2 and the first byte of entry 3. Entry 5 lies in the part
    // filled with zeros, and the 0xFF in entry 0 reads back as seven bits.
    scale.setBlock (raw.data(), 10);
    EXPECT_EQ (scale.getSemitone (0), 0x7F);
    EXPECT_EQ (scale.getSemitone (5), 0);
}

TEST (TuningDataTest, CentConversions)
{
    // One hundred cents correspond to 16384 steps, so 50 cents give 8192 and 99 give 16220. The
    // largest storable fraction is 16383, which caps 200 cents and reads back as a rounded 100.
    EXPECT_EQ (TuningEntry::fractionFromCents (50), 8192);
    EXPECT_EQ (TuningEntry::centsFromFraction (16383), 100);
    EXPECT_EQ (TuningEntry::centsFromFraction (0), 0);
    EXPECT_EQ (TuningEntry::fractionFromCents (99), 16220);
    EXPECT_EQ (TuningEntry::fractionFromCents (200), 16383);

    TuningEntry entry;
    // The fourteen bits are split into two halves of seven: 8192 / 128 = 64, or 0x40, with nothing
    // left for the low part.
    entry.setFraction (8192);
    EXPECT_EQ (entry.fractionHigh, 0x40);
    EXPECT_EQ (entry.fractionLow, 0x00);
}

TEST (RecordCopyTest, ProgramAssignmentCopiesInformationButTuningAssignmentDoesNot)
{
    ProgramData program;
    program.setName ("Source");
    program.setInformation ({ "Ann", "warm" });
    ProgramData programTarget;
    programTarget = program;
    EXPECT_EQ (programTarget.getInformation().Programmer, "Ann");
    EXPECT_EQ (programTarget.getName(), "Source      ");

    TuneScaleData scale;
    scale.setSemitone (60, 61);
    scale.setInformation ({ "Ann", "bright" });
    TuneScaleData scaleTarget;
    scaleTarget.setInformation ({ "Bob", "kept" });
    // Assigning a tuning moves the notes but leaves the target's own information; copy
    // construction below takes both. Code that needs the texts after an assignment must set them
    // itself.
    scaleTarget = scale;
    EXPECT_EQ (scaleTarget.getSemitone (60), 61);
    EXPECT_EQ (scaleTarget.getInformation().Programmer, "Bob");
    EXPECT_EQ (TuneScaleData (scale).getInformation().Programmer, "Ann");

    TuneOctData octave;
    octave.setInformation ({ "Ann", "" });
    TuneOctData octaveTarget;
    octaveTarget = octave;
    EXPECT_TRUE (octaveTarget.getInformation().Programmer.isEmpty());
    EXPECT_EQ (TuneOctData (octave).getInformation().Programmer, "Ann");
}

TEST (LibraryDataTest, OutOfRangeIndicesUseFallbacks)
{
    LibraryData library;

    // The bad indices are reported on standard output, so it is captured to check the exact
    // messages.
    testing::internal::CaptureStdout();
    auto& fallback = library.getProgram (100);
    library.getTuneScale (6);
    library.getTuneOct (-1);
    const auto printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ (printed, "Program Number Error: 100\nTune Scale Number Error: 6\nTune Oct Number Error: -1\n");

    // The fallback can be written to like a real program, but the change must not reach any of the
    // hundred slots.
    fallback.setName ("Elsewhere");
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        EXPECT_EQ (library.getProgram (i).getName(), "Init Program");
}

TEST (LibraryDataTest, InitialiseKeepsInformationAndCopyFromSkipsTuningInformation)
{
    LibraryData source;
    source.getProgram (3).setName ("Three");
    source.getProgram (3).setInformation ({ "Ann", "" });
    source.getTuneScale (2).setSemitone (0, 5);
    source.getTuneScale (2).setInformation ({ "Ann", "" });

    LibraryData target;
    // Programs arrive with their information, tunings without it, in line with how their
    // assignments behave.
    target.copyFrom (source);
    EXPECT_EQ (target.getProgram (3).getName(), "Three       ");
    EXPECT_EQ (target.getProgram (3).getInformation().Programmer, "Ann");
    EXPECT_EQ (target.getTuneScale (2).getSemitone (0), 5);
    EXPECT_TRUE (target.getTuneScale (2).getInformation().Programmer.isEmpty());

    // Only the blocks return to their initial state; the programmer's name from the copy is still
    // there afterwards.
    target.initialise();
    EXPECT_EQ (target.getProgram (3).getName(), "Init Program");
    EXPECT_EQ (target.getProgram (3).getInformation().Programmer, "Ann");
    EXPECT_EQ (target.getTuneScale (2).getSemitone (0), 0);
}
