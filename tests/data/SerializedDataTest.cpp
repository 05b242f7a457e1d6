/*
 * Pins down the binary container format of programs, tunings and the library, and what reading
 * does to its target. A container is a 32-byte header followed by sections, each with a header of
 * the same layout and a payload. The helpers build such bytes by hand or through the section
 * writer, so that both good and damaged input can be fed to deserialize. Two kinds of failure
 * matter: a container that does not parse or has the wrong tag leaves the target alone, while a
 * failing section leaves behind whatever was applied before it.
 */
#include "data/library/LibraryData.h"
#include "data/records/ProgramData.h"
#include "data/text/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"
#include "data/text/XmlDocumentText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace x48061_data;

namespace
{
using Bytes = std::vector<uint8_t>;

// Returns an independent copy, so tests can cut or alter the bytes without touching the source.
Bytes bytesOf (const data::SerializedData& data)
{
    const auto* begin = static_cast<const uint8_t*> (data.getData());
    return { begin, begin + data.getSize() };
}

void appendLittleEndian (Bytes& bytes, uint64_t value, int size)
{
    // Shifting puts the lowest byte first whatever the byte order of the machine: 448 in four
    // bytes becomes C0 01 00 00.
    for (int i = 0; i < size; ++i)
        bytes.push_back ((uint8_t) (value >> (8 * i)));
}

/** A header built by hand from the documented layout. */
void appendHeader (Bytes& bytes, const char* storedTag, int payloadLength, int count)
{
    char tag[8] = {};
    // Longer tags are cut at eight characters and shorter ones stay padded with zeros. A full tag
    // has no terminating zero.
    std::memcpy (tag, storedTag, std::min<size_t> (std::strlen (storedTag), 8));
    bytes.insert (bytes.end(), tag, tag + 8);
    // The fields add up to the 32 bytes named here: 8 + 2 + 4 + 6 + 4 + 4 + 4. The payload length
    // therefore sits at offset 10 and the count at offset 20.
    appendLittleEndian (bytes, 32, 2);
    appendLittleEndian (bytes, (uint32_t) payloadLength, 4);
    appendLittleEndian (bytes, 0, 6);
    appendLittleEndian (bytes, (uint32_t) count, 4);
    appendLittleEndian (bytes, 0, 4);
    appendLittleEndian (bytes, 0xFFFFFFFF, 4);
}

Bytes programInformationPayload (const ProgramInformation& information)
{
    const std::unique_ptr<juce::XmlElement> xml (ProgramInformationXmlReaderWriter().createXml (information));
    const auto text = data::XmlDocumentText::createText (*xml);
    Bytes bytes (text.toRawUTF8(), text.toRawUTF8() + text.getNumBytesAsUTF8());
    // The terminating zero belongs to the payload and is counted in its length.
    bytes.push_back (0);
    return bytes;
}

// Writes the sections in the given order without checking that they make sense together, which
// lets tests build containers with short, unknown or broken sections.
data::SerializedData container (const char* tag, std::initializer_list<std::pair<const char*, Bytes>> sections)
{
    data::SerializedData result;
    data::SerializedSectionDataWriter writer (result);

    for (const auto& [sectionTag, payload] : sections)
        writer.writeSection (sectionTag, payload.data(), payload.size());

    // The container's own tag is given last, after all sections have been written.
    writer.finish (tag);
    return result;
}

ProgramData sampleProgram()
{
    ProgramData program;
    program.setName ("Sample");
    program.setProgramTuningCode (131);
    // The check mark takes three bytes in UTF-8, so a round trip also proves that text outside
    // ASCII survives.
    program.setInformation ({ "Mira", juce::String::fromUTF8 ("warm \xe2\x9c\x93") });
    return program;
}
} // namespace

TEST (SerializedDataTest, InitialProgramSerializesToTheDocumentedBytes)
{
    const ProgramData program;
    const auto information = programInformationPayload (program.getInformation());
    const auto& block = program.getBlock();

    Bytes expected;
    // The container's length counts its sections with their headers but not its own header: 32 +
    // 448 + 32 = 512, plus the information text. Its count is the number of sections, 2.
    appendHeader (expected, "tsrnProg", 512 + (int) information.size(), 2);
    appendHeader (expected, "tsrnPrgD", 448, 1);
    expected.insert (expected.end(), block.begin(), block.end());
    appendHeader (expected, "tsrnPrgI", (int) information.size(), 1);
    expected.insert (expected.end(), information.begin(), information.end());

    const auto serialized = program.serialize();
    EXPECT_EQ (bytesOf (serialized), expected);
    EXPECT_EQ (serialized.getSize(), 32 + (32 + 448) + (32 + information.size()));
    EXPECT_EQ (information.back(), 0);
}

TEST (SerializedDataTest, RecordsRoundTrip)
{
    const auto program = sampleProgram();
    ProgramData programRead;
    ASSERT_TRUE (programRead.deserialize (program.serialize()));
    EXPECT_EQ (programRead.getBlock(), program.getBlock());
    EXPECT_EQ (programRead.getInformation(), program.getInformation());

    TuneScaleData scale;
    // Entry 127 here and entry 11 of the octave below are the last of their blocks, so a copy that
    // stopped short would be noticed.
    scale.setSemitone (127, 3);
    scale.setInformation ({ "Scaler", "scale" });
    TuneScaleData scaleRead;
    ASSERT_TRUE (scaleRead.deserialize (scale.serialize()));
    EXPECT_EQ (scaleRead.getBlock(), scale.getBlock());
    EXPECT_EQ (scaleRead.getInformation(), scale.getInformation());

    TuneOctData octave;
    octave.setFractionLow (11, 0x55);
    octave.setInformation ({ "Octaver", "octave" });
    TuneOctData octaveRead;
    ASSERT_TRUE (octaveRead.deserialize (octave.serialize()));
    EXPECT_EQ (octaveRead.getBlock(), octave.getBlock());
    EXPECT_EQ (octaveRead.getInformation(), octave.getInformation());
}

TEST (SerializedDataTest, NineCharacterTagsAreStoredAsTheirFirstEight)
{
    data::SerializedSectionDataReader reader;
    ASSERT_TRUE (reader.parse (TuneScaleData().serialize()));
    // Container, data section and information section all end up with the same stored tag, so the
    // tag alone cannot tell the two sections apart.
    EXPECT_EQ (reader.getTag(), "tsrnTunS");
    ASSERT_EQ (reader.getNumSections(), 2);
    EXPECT_EQ (reader.getSection (0).tag, "tsrnTunS");
    // 128 notes of three bytes each make 384.
    EXPECT_EQ (reader.getSection (0).payload.getSize(), 384u);
    EXPECT_EQ (reader.getSection (1).tag, "tsrnTunS");

    const auto bytes = bytesOf (TuneOctData().serialize());
    // The container header fills bytes 0 to 31, so the first section's tag starts at byte 32.
    EXPECT_EQ (std::string (bytes.begin() + 32, bytes.begin() + 40), "tsrnTunO");
}

TEST (SerializedDataTest, ContainersThatDoNotParseLeaveTheTargetUnchanged)
{
    const auto original = sampleProgram();
    auto serialized = bytesOf (ProgramData().serialize());
    const Bytes truncated (serialized.begin(), serialized.end() - 1);
    auto overlong = serialized;
    // Offset 10 of a section header is the low byte of its length. C1 02 reads as 0x02C1, 705, in
    // place of the true 448.
    overlong[32 + 10] = 0xC1; // the data section announces 449 + 256 bytes
    overlong[32 + 11] = 0x02;

    // The first four are damaged or incomplete; the last two are properly written but carry the
    // tag of another kind of record.
    const std::pair<const char*, data::SerializedData> cases[] = {
        { "empty", data::SerializedData() },
        { "header only", data::SerializedData (serialized.data(), 20) },
        { "truncated payload", data::SerializedData (truncated.data(), truncated.size()) },
        { "payload past the end", data::SerializedData (overlong.data(), overlong.size()) },
        { "tune scale container", TuneScaleData().serialize() },
        { "library container", container ("tsrnLibD", {}) },
    };

    for (const auto& [name, source] : cases)
    {
        SCOPED_TRACE (name);
        // A fresh copy for each case keeps one failure from hiding another.
        auto target = original;
        EXPECT_FALSE (target.deserialize (source));
        EXPECT_EQ (target.getBlock(), original.getBlock());
        EXPECT_EQ (target.getInformation(), original.getInformation());
    }
}

TEST (SerializedDataTest, ProgramSectionsApplyInOrder)
{
    const auto original = sampleProgram();

    auto shortData = original;
    const Bytes tenBytes { 'P', 'R', 'O', 'G', 'S', 'h', 'o', 'r', 't', '!' };
    EXPECT_TRUE (shortData.deserialize (container ("tsrnProg", { { "tsrnPrgD", tenBytes } })));
    EXPECT_EQ (Bytes (shortData.getBlock().begin(), shortData.getBlock().begin() + 10), tenBytes);
    // A short data section is filled up with zeros, 448 - 10 = 438 of them, and nothing of the old
    // block shows through.
    EXPECT_EQ (Bytes (shortData.getBlock().begin() + 10, shortData.getBlock().end()), Bytes (438, 0));
    EXPECT_EQ (shortData.getInformation(), original.getInformation());

    auto badXml = original;
    const Bytes notXml { 'n', 'o', 't', ' ', 'x', 'm', 'l', 0 };
    // The data section was applied before the information failed, so deserialize returns false
    // although the block has changed. Callers must not take false to mean unchanged.
    EXPECT_FALSE (badXml.deserialize (container ("tsrnProg", { { "tsrnPrgD", tenBytes }, { "tsrnPrgI", notXml } })));
    EXPECT_EQ (badXml.getBlock(), shortData.getBlock());
    EXPECT_EQ (badXml.getInformation(), original.getInformation());

    auto wrongRoot = original;
    const std::string otherRoot = "<tessarine_TuneOctInformation><Programmer>x</Programmer></tessarine_TuneOctInformation>";
    EXPECT_FALSE (wrongRoot.deserialize (container ("tsrnProg", { { "tsrnPrgI", Bytes (otherRoot.begin(), otherRoot.end()) } })));
    // The block is reset to the initial one before the sections are applied, so without a data
    // section the old program is lost even when reading fails. The information is not reset.
    EXPECT_EQ (wrongRoot.getBlock(), ProgramData::getInitialBlock());
    EXPECT_EQ (wrongRoot.getInformation(), original.getInformation());

    auto partialInformation = original;
    const std::string onlyComment = "<tessarine_ProgramInformation><comment>new</comment></tessarine_ProgramInformation>";
    // An unknown section is skipped without failing. Elements absent from the XML keep their old
    // value, here the programmer, and the text is accepted without a terminating zero.
    EXPECT_TRUE (partialInformation.deserialize (container ("tsrnProg", { { "xtraJunk", tenBytes }, { "tsrnPrgI", Bytes (onlyComment.begin(), onlyComment.end()) } })));
    EXPECT_EQ (partialInformation.getBlock(), ProgramData::getInitialBlock());
    EXPECT_EQ (partialInformation.getInformation(), (ProgramInformation { "Mira", "new" }));
}

TEST (SerializedDataTest, LibraryRoundTripsAndRejectsForeignContainers)
{
    LibraryData library;
    library.getProgram (0) = sampleProgram();
    library.getProgram (99).setName ("Last");
    library.getTuneScale (3).setSemitone (10, 20);
    library.getTuneOct (5).setSemitone (0, 0x7F);

    const auto serialized = library.serialize();
    data::SerializedSectionDataReader reader;
    ASSERT_TRUE (reader.parse (serialized));
    EXPECT_EQ (reader.getTag(), "tsrnLibD");
    // 100 programs, 6 scale tunings and 6 octave tunings. Programs come first, so section 99 is
    // the last of them and section 100 the first tuning.
    ASSERT_EQ (reader.getNumSections(), 112);
    EXPECT_EQ (reader.getSection (99).tag, "tsrnLibP");
    EXPECT_EQ (reader.getSection (100).tag, "tsrnLibT");

    LibraryData read;
    // Slot 50 differs beforehand, which shows that reading replaces existing contents and does not
    // merely fill an empty library.
    read.getProgram (50).setName ("Overwritten");
    ASSERT_TRUE (read.deserialize (serialized));

    for (int i = 0; i < LibraryData::numPrograms; ++i)
    {
        EXPECT_EQ (read.getProgram (i).getBlock(), library.getProgram (i).getBlock());
        EXPECT_EQ (read.getProgram (i).getInformation(), library.getProgram (i).getInformation());
    }

    // One loop serves both tuning kinds because the library holds equally many of each.
    for (int i = 0; i < LibraryData::numTuneScales; ++i)
    {
        EXPECT_EQ (read.getTuneScale (i).getBlock(), library.getTuneScale (i).getBlock());
        EXPECT_EQ (read.getTuneOct (i).getBlock(), library.getTuneOct (i).getBlock());
    }

    LibraryData untouched;
    untouched.getProgram (1).setName ("Stays");
    // A foreign tag is noticed before the library is reset, so the name survives.
    EXPECT_FALSE (untouched.deserialize (sampleProgram().serialize()));
    EXPECT_EQ (untouched.getProgram (1).getName(), "Stays       ");

    // Here the tag is right and the five-byte program fails later, when the earlier contents are
    // already gone.
    EXPECT_FALSE (untouched.deserialize (container ("tsrnLibD", { { "tsrnLibP", Bytes (5, 0) } })));
    EXPECT_EQ (untouched.getProgram (1).getBlock(), ProgramData::getInitialBlock()); // initialised before the failure
}
