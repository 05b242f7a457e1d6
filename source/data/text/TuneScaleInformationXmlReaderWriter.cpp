/*
 * Binds the tune scale information to the shared Programmer and Comment document; reading takes
 * any of three root names, but a record written back always gets rootName.
 */
#include "data/text/TuneScaleInformationXmlReaderWriter.h"

#include "data/text/AuthorCommentXml.h"

namespace x48061_data
{
juce::XmlElement* TuneScaleInformationXmlReaderWriter::createXml (const TuneScaleInformation& information) const
{
    return AuthorCommentXml::create (rootName, information);
}

bool TuneScaleInformationXmlReaderWriter::readXml (TuneScaleInformation& information, const juce::XmlElement* xml) const
{
    return AuthorCommentXml::read (information, xml, { "cantrellevx_TuneScaleInformation", rootName, "cantrelle_TuneScaleInformation" });
}
} // namespace x48061_data
