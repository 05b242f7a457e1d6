#pragma once

#include "data/library/PresetInformation.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Writes and reads the preset pack information document (root
    "tessarine_Preset"; children DataID, Name, Author, Version, NumOfProg,
    Date, Prefix, Copyright). Used by the preset files and the installed packs. */
class PresetInformationXmlReaderWriter
{
public:
    static constexpr const char* rootName = "tessarine_Preset";

    virtual ~PresetInformationXmlReaderWriter() = default;

    /** A new document element for the record; the caller owns it. */
    juce::XmlElement* createXml (const PresetInformation& information) const;

    /** Takes the fields from a document; false when it is missing or its root
        is not "tessarine_Preset". Missing children leave their field unchanged. */
    bool readXml (PresetInformation& information, const juce::XmlElement* xml) const;
};
} // namespace x48061_data
