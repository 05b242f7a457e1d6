#pragma once

#include "data/records/TuningInformation.h"
#include "data/text/AuthorCommentXml.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Writes and reads the information document of a user tuning (root
    Traits::informationRootName, children Programmer and Comment). Reading also
    accepts the roots of the sibling synthesizers' files. Used by the library
    files and by the serialized container. */
template <typename Traits>
class TuningInformationXmlReaderWriter
{
public:
    static constexpr const char* rootName = Traits::informationRootName;

    virtual ~TuningInformationXmlReaderWriter() = default;

    /** A new document element for the record; the caller owns it. */
    juce::XmlElement* createXml (const TuningInformation& information) const
    {
        return AuthorCommentXml::create (rootName, information);
    }

    /** Takes the fields from a document; false when it is missing or its root
        is not an accepted one. Missing children leave their field unchanged. */
    bool readXml (TuningInformation& information, const juce::XmlElement* xml) const
    {
        return AuthorCommentXml::read (information, xml, { Traits::cantrelleVxRootName, rootName, Traits::cantrelleRootName });
    }
};
} // namespace x48061_data
