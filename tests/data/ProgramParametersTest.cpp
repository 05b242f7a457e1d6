/*
 * Checks how raw program bytes become parameter values and display text. Some tests go the whole
 * way, from a reference made of kind and index to the text for a block; others give the extraction
 * or the formatting step a descriptor built by hand, so that each can be checked alone. Blocks are
 * altered as local copies, so the tests do not depend on each other.
 */
#include "data/records/ParameterValueNames.h"
#include "data/records/ProgramData.h"
#include "data/records/ProgramParameterTable.h"
#include "data/records/ProgramParameters.h"

#include <gtest/gtest.h>

using namespace x48061_data;

namespace
{
// Only a pointer is handed on, without a length, so the block must be a full program block.
juce::String textOf (const ProgramData::Block& block, int16_t kind, int16_t index)
{
    return ProgramParameters::getParameterText (block.data(), { kind, index });
}

ProgramData::Block blockWith (int offset, uint8_t value)
{
    // Plain auto makes a copy here, which keeps the initial block itself unchanged for other
    // callers.
    auto block = ProgramData::getInitialBlock();
    block[(size_t) offset] = value;
    return block;
}
} // namespace

TEST (ProgramParametersTest, ListColumnsOfTheInitialProgram)
{
    const auto& block = ProgramData::getInitialBlock();
    // Bytes 30 and 31 both start as 0x90, whose top two bits are 10, value 2, which is SAW.
    EXPECT_EQ (textOf (block, 0, 12), "SAW");
    EXPECT_EQ (textOf (block, 0, 13), "SAW");
    EXPECT_EQ (textOf (block, 0, 14), "PITCH BEND");
    EXPECT_EQ (textOf (block, 0, 15), "Equal Temp");
    // Indices 0 and 11 are the first and last characters of the name "Init Program", stored in
    // bytes 4 to 15.
    EXPECT_EQ (textOf (block, 0, 0), "I");
    EXPECT_EQ (textOf (block, 0, 11), "m");
}

TEST (ProgramParametersTest, ValuesAreExtractedClampedAndNamed)
{
    struct Case
    {
        int offset;
        uint8_t byte;
        int16_t index;
        const char* expected;
    };

    // Values are clamped before they are named. The top two bits of byte 30 select the wave: 0x40
    // gives 1, TRI, while 0xC0 gives 3 and is held at 2, SAW. Byte 42 stops at 78, so 200 reads as
    // 78. Byte 38 shows TUNE plus value plus one from 23 to 127, then the user tunings up to 139,
    // where larger values stay. Name characters are held within 32 to 125, so 0x7E shows as "}".
    const Case cases[] = {
        { 30, 0x80, 12, "SAW" },   { 30, 0x40, 12, "TRI" },  { 30, 0x3F, 12, "SQR" },
        { 30, 0xC0, 12, "SAW" },   { 31, 0x00, 13, "NOISE" }, { 31, 0x7F, 13, "TRI" },
        { 42, 0, 14, "-- 00 --" }, { 42, 13, 14, "VCO1 PITCH" }, { 42, 25, 14, "SYNC/RING" },
        { 42, 38, 14, "-- 38 --" }, { 42, 57, 14, "GATE TIME" }, { 42, 58, 14, "-- 58 --" },
        { 42, 78, 14, "-- 78 --" }, { 42, 200, 14, "-- 78 --" },
        { 38, 22, 15, "LM003" },   { 38, 23, 15, "TUNE 24" }, { 38, 98, 15, "TUNE 99" },
        { 38, 99, 15, "TUNE100" }, { 38, 127, 15, "TUNE128" }, { 38, 128, 15, "UserScale1" },
        { 38, 133, 15, "UserScale6" }, { 38, 134, 15, "UserOctave1" }, { 38, 139, 15, "UserOctave6" },
        { 38, 140, 15, "UserOctave6" }, { 38, 255, 15, "UserOctave6" },
        { 4, 0x7E, 0, "}" },       { 4, 0x10, 0, " " },      { 15, 'z', 11, "z" },
    };

    for (const auto& c : cases)
    {
        // The offset and byte are reported on failure, since all cases share one assertion.
        SCOPED_TRACE (juce::String (c.offset) + " = " + juce::String (c.byte));
        EXPECT_EQ (textOf (blockWith (c.offset, c.byte), 0, c.index), c.expected);
    }
}

TEST (ProgramParametersTest, UnknownReferencesGiveEmptyText)
{
    const auto& block = ProgramData::getInitialBlock();

    // Index 15 is the last one known for kind 0. Other kinds and negative numbers must yield empty
    // text too, so callers need no check of their own.
    for (const auto reference : { data::ParameterReference { 0, 16 }, data::ParameterReference { 1, 0 },
                                  data::ParameterReference { 3, 0 }, data::ParameterReference { 4, 0 },
                                  data::ParameterReference { -1, 0 }, data::ParameterReference { 0, -1 } })
        EXPECT_EQ (ProgramParameters::getParameterText (block.data(), reference), "");
}

TEST (ProgramParametersTest, EveryDisplayKindFormatsAsDocumented)
{
    struct Case
    {
        uint32_t displayKind;
        int16_t minimum, maximum;
        int value;
        const char* expected;
    };

    // Clamping comes before formatting: for kind 14, which shows the value plus one, 300 is first
    // held at 127 and then printed as 128. Kinds 9 to 12 show a sign even for zero, kind 20 treats
    // any non-zero value as On, and kinds 0 and 21 give no text.
    const Case cases[] = {
        { 0, 0, 127, 7, "" },      { 1, 0, 127, 7, "07" },     { 2, 0, 127, 7, "07" },
        { 8, 0, 127, 123, "123" }, { 3, 0, 127, 7, "007" },    { 4, 0, 127, 7, "007" },
        { 13, 0, 127, 7, "007" },  { 5, 0, 32767, 42, "00042" }, { 6, 0, 127, 7, "7" },
        { 7, 0, 127, 0, "0" },     { 9, -64, 63, 5, "+05" },   { 10, -64, 63, -12, "-12" },
        { 11, -64, 63, 0, "+00" }, { 12, -64, 63, -100, "-64" }, { 14, 0, 127, 7, "008" },
        { 14, 0, 127, 300, "128" }, { 15, 32, 125, 65, "A" },  { 16, 0, 1, 0, "Disable" },
        { 16, 0, 1, 1, "Enable" }, { 17, 0, 2, 1, "TRI" },     { 18, 0, 78, 56, "PITCH BEND" },
        { 19, 0, 139, 5, "Kirnberger" }, { 20, 0, 1, 0, "Off" }, { 20, 0, 127, 9, "On" },
        { 21, 0, 127, 7, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.displayKind);
        const data::ParameterDescriptor descriptor { "Test", "T", "", c.minimum, c.maximum, 0, 0, 0, 1, 0, 8, 0, 3, c.displayKind };
        EXPECT_EQ (ProgramParameters::formatParameterValue (descriptor, c.value), c.expected);
    }
}

TEST (ProgramParametersTest, ExtractionHonoursBitFieldsSignAndBlockLength)
{
    const uint8_t bytes[] = { 0xB4, 0x01 };
    // bitPosition counts from the most significant bit. Here the shift is 8 - 2 - 3 = 3, and the
    // three bits 110 read as -2 when signed and 6 when not.
    data::ParameterDescriptor descriptor { "Field", "", "", -128, 127, 0, 0, 0, 1, 2, 3, 1, 3, 6 };

    EXPECT_EQ (ProgramParameters::getParameterValue (bytes, 2, descriptor), -2); // bits 5..3 of 0xB4 are 110
    descriptor.isSigned = 0;
    EXPECT_EQ (ProgramParameters::getParameterValue (bytes, 2, descriptor), 6);
    // With two bytes the shift becomes 16 - 7 - 2 = 7.
    descriptor.byteCount = 2;
    descriptor.bitPosition = 7;
    descriptor.bitWidth = 2;
    EXPECT_EQ (ProgramParameters::getParameterValue (bytes, 2, descriptor), 3); // little-endian 0x01B4, bits 8..7
    // Two bytes from offset 1 would need a third byte; the result is 0 and nothing beyond the
    // length is read.
    descriptor.offset = 1;
    EXPECT_EQ (ProgramParameters::getParameterValue (bytes, 2, descriptor), 0); // runs past the block
    descriptor.offset = 0;
    // 16 - 15 - 2 gives -1, a field that does not fit its bytes.
    descriptor.bitPosition = 15;
    EXPECT_EQ (ProgramParameters::getParameterValue (bytes, 2, descriptor), 0); // negative shift
}

TEST (ProgramParametersTest, NameTablesHaveTheirFullSize)
{
    EXPECT_EQ (ParameterValueNames::getFactoryTuningNames().size(), 23);
    EXPECT_EQ (ParameterValueNames::getSliderAssignNames().size(), 79);
    EXPECT_EQ (ParameterValueNames::getMicrotuningNames().size(), 256);
    // Numbering follows the index plus one and resumes after the user tunings at 128 to 139, as if
    // those had been counted too.
    EXPECT_EQ (ParameterValueNames::getMicrotuningNames()[140], "TUNE141");
    EXPECT_EQ (ParameterValueNames::getMicrotuningNames()[255], "TUNE256");
}
