#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace file
{
/** Parses XML that comes from outside (files, archives) without letting the
    input choose how much stack or memory the parser uses: documents nested
    deeper than any document of this system, documents with a DTD (whose
    entities the parser would expand) and oversized texts are refused. */
class BoundedXmlParser
{
public:
    static constexpr int maxDepth = 32;
    static constexpr int maxTextLength = 4 * 1024 * 1024;

    /** The root element, or null when the text does not parse or is refused. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

    /** Parses the bytes as UTF-8 text. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::MemoryBlock& utf8);

private:
    static bool isWithinBounds (const juce::String& text);
};
} // namespace file
