/*
 * Binds the program information record to the shared Programmer and Comment document, with one
 * root name for both writing and reading.
 */
#include "data/text/ProgramInformationXmlReaderWriter.h"

#include "data/text/AuthorCommentXml.h"

namespace x48061_data
{
juce::XmlElement* ProgramInformationXmlReaderWriter::createXml (const ProgramInformation& information) const
{
    return AuthorCommentXml::create (rootName, information);
}

bool ProgramInformationXmlReaderWriter::readXml (ProgramInformation& information, const juce::XmlElement* xml) const
{
    return AuthorCommentXml::read (information, xml, { rootName });
}
} // namespace x48061_data
