/*
 * Checks the exact text written for information records and the rules for reading them back. The
 * writers create a juce::XmlElement tree, XmlDocumentText turns it into text with its own layout,
 * and the readers fill a record from a parsed tree. The first tests compare whole documents
 * character by character, so line ends and indentation count. The later ones check that records
 * survive the round trip and which documents a reader accepts.
 */
#include "data/text/PresetInformationXmlReaderWriter.h"
#include "data/text/ProgramInformationXmlReaderWriter.h"
#include "data/text/TuneOctInformationXmlReaderWriter.h"
#include "data/text/TuneScaleInformationXmlReaderWriter.h"
#include "data/text/XmlDocumentText.h"

#include <gtest/gtest.h>

using namespace x48061_data;

namespace
{
// Takes ownership of the element, which createXml hands out as a raw pointer, and frees it on
// return.
std::string documentOf (juce::XmlElement* created)
{
    const std::unique_ptr<juce::XmlElement> owned (created);
    const auto bytes = data::XmlDocumentText::createUtf8 (*owned);
    // Built from pointer and size, since the block is raw bytes and need not end in a zero.
    return { static_cast<const char*> (bytes.getData()), bytes.getSize() };
}
} // namespace

TEST (XmlDocumentTextTest, ProgramInformationIsWrittenWithDeclarationCrLfAndEmptyElementsAsStartAndEndTag)
{
    // The ampersand must come out escaped, and the empty comment must still be written, as a start
    // and end tag rather than a self-closing one.
    const ProgramInformation information { "Ann & Bo", "" };

    EXPECT_EQ (documentOf (ProgramInformationXmlReaderWriter().createXml (information)),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
               "\r\n"
               "<tessarine_ProgramInformation>\r\n"
               "  <Programmer>Ann &amp; Bo</Programmer>\r\n"
               "  <Comment></Comment>\r\n"
               "</tessarine_ProgramInformation>\r\n");
}

TEST (XmlDocumentTextTest, AttributesWrapUnderTheFirstAttributeOnceALineExceedsSixtyCharacters)
{
    juce::XmlElement root ("VelmPatchbook_Data");
    data::XmlDocumentText::addTextChild (root, "Product", "tessarine");
    // The child belongs to root, which deletes it; contents is only borrowed.
    auto* contents = root.createNewChildElement ("Contents");
    contents->setAttribute ("NumProgramData", 100);
    contents->setAttribute ("NumPresetInformation", 0);
    contents->setAttribute ("NumTuneScaleData", 6);
    contents->setAttribute ("NumTuneOctData", 6);

    // A line is broken before an attribute once it is already longer than 60. After
    // NumPresetInformation it has 57 characters, so NumTuneScaleData still fits on it and brings
    // it to 78; NumTuneOctData then wraps, indented by 12 to stand under the first attribute. An
    // element with attributes but no content closes itself.
    EXPECT_EQ (data::XmlDocumentText::createText (root),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
               "\r\n"
               "<VelmPatchbook_Data>\r\n"
               "  <Product>tessarine</Product>\r\n"
               "  <Contents NumProgramData=\"100\" NumPresetInformation=\"0\" NumTuneScaleData=\"6\"\r\n"
               "            NumTuneOctData=\"6\"/>\r\n"
               "</VelmPatchbook_Data>\r\n");
}

TEST (XmlDocumentTextTest, PresetInformationIsWrittenInFieldOrder)
{
    // NumOfProg is left unset, so the 100 in the expected text is the record's default.
    PresetInformation information;
    information.DataID = "VELM-001";
    information.Name = "Factory";
    information.Author = "VELM";
    information.Version = 3;
    information.Date = "2024-05-01";
    information.Prefix = "F";
    information.Copyright = "(c) VELM";

    EXPECT_EQ (documentOf (PresetInformationXmlReaderWriter().createXml (information)),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
               "\r\n"
               "<tessarine_Preset>\r\n"
               "  <DataID>VELM-001</DataID>\r\n"
               "  <Name>Factory</Name>\r\n"
               "  <Author>VELM</Author>\r\n"
               "  <Version>3</Version>\r\n"
               "  <NumOfProg>100</NumOfProg>\r\n"
               "  <Date>2024-05-01</Date>\r\n"
               "  <Prefix>F</Prefix>\r\n"
               "  <Copyright>(c) VELM</Copyright>\r\n"
               "</tessarine_Preset>\r\n");
}

TEST (InformationXmlReaderWriterTest, EveryKindRoundTripsThroughItsDocumentText)
{
    // The texts hold what is easily lost on the way: a non-ASCII letter given as UTF-8 bytes, a
    // line break, angle brackets and quotes.
    const ProgramInformation program { juce::String::fromUTF8 ("Prog \xc3\xa9"), "line one\nline two" };
    const TuneScaleInformation scale { "Scaler", "Just <7>" };
    const TuneOctInformation octave { "Octaver", "\"quoted\"" };
    PresetInformation preset;
    preset.Name = "Pack";
    preset.Version = 12;
    // Differs from the default of 100, so the comparison fails if the field is not read back.
    preset.NumOfProg = 50;

    // Frees the created tree and returns a newly parsed one, so the readers see only what went
    // through the text.
    const auto reparse = [] (juce::XmlElement* created)
    {
        const std::unique_ptr<juce::XmlElement> owned (created);
        return juce::parseXML (data::XmlDocumentText::createText (*owned));
    };

    ProgramInformation programRead;
    // The parsed tree is a temporary that lives until the end of this statement, long enough for
    // readXml to use the bare pointer.
    EXPECT_TRUE (ProgramInformationXmlReaderWriter().readXml (programRead, reparse (ProgramInformationXmlReaderWriter().createXml (program)).get()));
    EXPECT_EQ (programRead, program);

    TuneScaleInformation scaleRead;
    EXPECT_TRUE (TuneScaleInformationXmlReaderWriter().readXml (scaleRead, reparse (TuneScaleInformationXmlReaderWriter().createXml (scale)).get()));
    EXPECT_EQ (scaleRead, scale);

    TuneOctInformation octaveRead;
    EXPECT_TRUE (TuneOctInformationXmlReaderWriter().readXml (octaveRead, reparse (TuneOctInformationXmlReaderWriter().createXml (octave)).get()));
    EXPECT_EQ (octaveRead, octave);

    PresetInformation presetRead;
    EXPECT_TRUE (PresetInformationXmlReaderWriter().readXml (presetRead, reparse (PresetInformationXmlReaderWriter().createXml (preset)).get()));
    EXPECT_EQ (presetRead, preset);
}

TEST (InformationXmlReaderWriterTest, ReadingIgnoresLetterCaseAndLeavesMissingFieldsUnchanged)
{
    // Root and field differ in case from what the writer produces, and there is no Programmer
    // element, so "kept" must survive while "old" is replaced.
    const auto xml = juce::parseXML ("<TESSARINE_programinformation><COMMENT>new</COMMENT></TESSARINE_programinformation>");
    ProgramInformation information { "kept", "old" };

    EXPECT_TRUE (ProgramInformationXmlReaderWriter().readXml (information, xml.get()));
    EXPECT_EQ (information, (ProgramInformation { "kept", "new" }));
}

TEST (InformationXmlReaderWriterTest, RootNamesAcceptedWhenReading)
{
    // One root name and, for each of the four readers, whether it must accept it.
    struct Case
    {
        const char* root;
        bool program, scale, octave, preset;
    };

    // The two other prefixes are accepted for scale and octave information only; the last row
    // shows that the same prefix is refused for program information.
    const Case cases[] = {
        { "tessarine_ProgramInformation", true, false, false, false },
        { "tessarine_TuneScaleInformation", false, true, false, false },
        { "cantrelle_TuneScaleInformation", false, true, false, false },
        { "cantrellevx_TuneScaleInformation", false, true, false, false },
        { "tessarine_TuneOctInformation", false, false, true, false },
        { "cantrelle_TuneOctInformation", false, false, true, false },
        { "cantrellevx_TuneOctInformation", false, false, true, false },
        { "tessarine_Preset", false, false, false, true },
        { "cantrelle_ProgramInformation", false, false, false, false },
    };

    for (const auto& c : cases)
    {
        // Adds the root name to any failure below, which would otherwise not tell the rows apart.
        SCOPED_TRACE (c.root);
        // The element has no children, so acceptance depends on the root name alone and missing
        // fields are no reason to refuse.
        const juce::XmlElement xml (c.root);
        ProgramInformation program;
        TuneScaleInformation scale;
        TuneOctInformation octave;
        PresetInformation preset;
        EXPECT_EQ (ProgramInformationXmlReaderWriter().readXml (program, &xml), c.program);
        EXPECT_EQ (TuneScaleInformationXmlReaderWriter().readXml (scale, &xml), c.scale);
        EXPECT_EQ (TuneOctInformationXmlReaderWriter().readXml (octave, &xml), c.octave);
        EXPECT_EQ (PresetInformationXmlReaderWriter().readXml (preset, &xml), c.preset);
    }

    // A null element, as a failed parse yields, is reported as false and leaves the record as it
    // was.
    ProgramInformation untouched { "a", "b" };
    EXPECT_FALSE (ProgramInformationXmlReaderWriter().readXml (untouched, nullptr));
    EXPECT_EQ (untouched, (ProgramInformation { "a", "b" }));
}
