#pragma once

#include <juce_core/juce_core.h>

namespace data
{
/** The text form of every XML document the system writes: JUCE's XML writer
    with its default options (XML declaration with encoding "UTF-8", an empty
    line, two-space indentation, CR LF line ends, attributes wrapped after 60
    characters). Library files, the serialized container and the preset index
    all go through here, so the documents are identical byte for byte. */
class XmlDocumentText
{
public:
    /** The whole document as text. */
    static juce::String createText (const juce::XmlElement& root);

    /** The same document as UTF-8 bytes, without a terminating zero. */
    static juce::MemoryBlock createUtf8 (const juce::XmlElement& root);

    /** Adds a child holding only text. An empty text still becomes a text
        node, so the element is written as start tag plus end tag, never as a
        self-closing element. */
    static void addTextChild (juce::XmlElement& parent, const juce::String& name, const juce::String& text);
};
} // namespace data
