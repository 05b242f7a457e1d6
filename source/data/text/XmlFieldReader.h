#pragma once

#include <juce_core/juce_core.h>

namespace data
{
/** Reads the text fields of an information document. Element names are
    compared ignoring letter case, as documents written by other tools may
    spell them differently; a missing child leaves the field as it was. */
class XmlFieldReader
{
public:
    explicit XmlFieldReader (const juce::XmlElement& parent) : parent (parent) {}

    /** True when the element's name is one of the given names, ignoring case. */
    static bool hasOneOfNames (const juce::XmlElement& element, std::initializer_list<const char*> names);

    const juce::XmlElement* findChild (const juce::String& name) const;

    void readText (const juce::String& name, juce::String& field) const;
    void readInteger (const juce::String& name, int& field) const;

private:
    const juce::XmlElement& parent;
};
} // namespace data
