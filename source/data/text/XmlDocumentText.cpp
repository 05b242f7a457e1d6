/*
 * Turns XML trees into text or bytes with one set of formatting defaults, and builds the text-only
 * children of the information documents.
 */
#include "data/text/XmlDocumentText.h"

namespace data
{
juce::String XmlDocumentText::createText (const juce::XmlElement& root)
{
    return root.toString (juce::XmlElement::TextFormat());
}

juce::MemoryBlock XmlDocumentText::createUtf8 (const juce::XmlElement& root)
{
    juce::MemoryOutputStream stream;
    root.writeTo (stream, juce::XmlElement::TextFormat());
    return stream.getMemoryBlock();
}

void XmlDocumentText::addTextChild (juce::XmlElement& parent, const juce::String& name, const juce::String& text)
{
    // The parent owns the new child and the child owns its text node, so the caller has nothing to
    // delete.
    auto* child = parent.createNewChildElement (name);
    child->addChildElement (juce::XmlElement::createTextElement (text));
}
} // namespace data
