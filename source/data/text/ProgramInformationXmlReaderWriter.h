#pragma once

#include "data/records/ProgramInformation.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Writes and reads the program information document (root "tessarine_ProgramInformation",
    children Programmer and Comment). Used by the library files and by the
    serialized container. */
class ProgramInformationXmlReaderWriter
{
public:
    static constexpr const char* rootName = "tessarine_ProgramInformation";

    virtual ~ProgramInformationXmlReaderWriter() = default;

    /** A new document element for the record; the caller owns it. */
    juce::XmlElement* createXml (const ProgramInformation& information) const;

    /** Takes the fields from a document; false when it is missing or its root
        is not an accepted one. Missing children leave their field unchanged. */
    bool readXml (ProgramInformation& information, const juce::XmlElement* xml) const;
};
} // namespace x48061_data
