/*
 * Finds direct children of one element by name and copies their text into the caller's fields. The
 * reader holds only a reference to that element, which must outlive it.
 */
#include "data/text/XmlFieldReader.h"

namespace data
{
bool XmlFieldReader::hasOneOfNames (const juce::XmlElement& element, std::initializer_list<const char*> names)
{
    for (const auto* name : names)
        if (element.getTagName().equalsIgnoreCase (name))
            return true;

    return false;
}

const juce::XmlElement* XmlFieldReader::findChild (const juce::String& name) const
{
    // The first match wins when a name occurs twice.
    for (const auto* child : parent.getChildIterator())
        if (! child->isTextElement() && child->getTagName().equalsIgnoreCase (name))
            return child;

    return nullptr;
}

void XmlFieldReader::readText (const juce::String& name, juce::String& field) const
{
    if (const auto* child = findChild (name))
        field = child->getAllSubText();
}

void XmlFieldReader::readInteger (const juce::String& name, int& field) const
{
    // A child that is present but does not start with a number sets the field to 0; " 12 " gives
    // 12.
    if (const auto* child = findChild (name))
        field = child->getAllSubText().trim().getIntValue();
}
} // namespace data
