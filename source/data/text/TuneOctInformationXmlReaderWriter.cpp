/*
 * Binds the tune octave information to the shared Programmer and Comment document; writing uses
 * rootName alone, while reading accepts two further root names.
 */
#include "data/text/TuneOctInformationXmlReaderWriter.h"

#include "data/text/AuthorCommentXml.h"

namespace x48061_data
{
juce::XmlElement* TuneOctInformationXmlReaderWriter::createXml (const TuneOctInformation& information) const
{
    return AuthorCommentXml::create (rootName, information);
}

bool TuneOctInformationXmlReaderWriter::readXml (TuneOctInformation& information, const juce::XmlElement* xml) const
{
    return AuthorCommentXml::read (information, xml, { "cantrellevx_TuneOctInformation", rootName, "cantrelle_TuneOctInformation" });
}
} // namespace x48061_data
