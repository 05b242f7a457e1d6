#pragma once

#include "data/serialization/SerializedData.h"
#include "data/serialization/SerializedSection.h"

#include <vector>

namespace data
{
/** Reads a container: its header and every section it announces. */
class SerializedSectionDataReader
{
public:
    /** True when the header and all sections were read completely. */
    bool parse (const SerializedData& source);

    const juce::String& getTag() const noexcept { return tag; }
    int getNumSections() const noexcept { return (int) sections.size(); }
    const SerializedSection& getSection (int index) const { return sections.at ((size_t) index); }

private:
    juce::String tag;
    uint16_t reserved1 = 0, reserved2 = 0, reserved3 = 0;
    std::vector<SerializedSection> sections;
};
} // namespace data
