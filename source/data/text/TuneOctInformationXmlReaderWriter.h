#pragma once

#include "data/records/TuneOctInformation.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Writes and reads the tune octave information document (root
    "tessarine_TuneOctInformation", children Programmer and Comment). Reading also
    accepts the roots of the sibling synthesizers' files. Used by the library
    files and by the serialized container. */
class TuneOctInformationXmlReaderWriter
{
public:
    static constexpr const char* rootName = "tessarine_TuneOctInformation";

    virtual ~TuneOctInformationXmlReaderWriter() = default;

    /** A new document element for the record; the caller owns it. */
    juce::XmlElement* createXml (const TuneOctInformation& information) const;

    /** Takes the fields from a document; false when it is missing or its root
        is not an accepted one. Missing children leave their field unchanged. */
    bool readXml (TuneOctInformation& information, const juce::XmlElement* xml) const;
};
} // namespace x48061_data
