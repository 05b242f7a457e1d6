/*
 * Maps the preset pack record to and from a flat XML document with one child element per field.
 * Both directions spell out the same element names, so a name changed in createXml must change in
 * readXml too, or that field no longer survives a round trip. The two numbers are written as
 * decimal text and parsed back as integers.
 */
#include "data/text/PresetInformationXmlReaderWriter.h"

#include "data/text/XmlDocumentText.h"
#include "data/text/XmlFieldReader.h"

namespace x48061_data
{
juce::XmlElement* PresetInformationXmlReaderWriter::createXml (const PresetInformation& information) const
{
    using data::XmlDocumentText;

    auto* root = new juce::XmlElement (rootName);
    XmlDocumentText::addTextChild (*root, "DataID", information.DataID);
    XmlDocumentText::addTextChild (*root, "Name", information.Name);
    XmlDocumentText::addTextChild (*root, "Author", information.Author);
    XmlDocumentText::addTextChild (*root, "Version", juce::String (information.Version));
    XmlDocumentText::addTextChild (*root, "NumOfProg", juce::String (information.NumOfProg));
    XmlDocumentText::addTextChild (*root, "Date", information.Date);
    XmlDocumentText::addTextChild (*root, "Prefix", information.Prefix);
    XmlDocumentText::addTextChild (*root, "Copyright", information.Copyright);
    return root;
}

bool PresetInformationXmlReaderWriter::readXml (PresetInformation& information, const juce::XmlElement* xml) const
{
    // Checked before any field is touched, so a refused document leaves the record exactly as it
    // was. The root name matches in any letter case.
    if (xml == nullptr || ! data::XmlFieldReader::hasOneOfNames (*xml, { rootName }))
        return false;

    const data::XmlFieldReader fields (*xml);
    fields.readText ("DataID", information.DataID);
    fields.readText ("Name", information.Name);
    fields.readText ("Author", information.Author);
    fields.readInteger ("Version", information.Version);
    fields.readInteger ("NumOfProg", information.NumOfProg);
    fields.readText ("Date", information.Date);
    fields.readText ("Prefix", information.Prefix);
    fields.readText ("Copyright", information.Copyright);
    return true;
}
} // namespace x48061_data
