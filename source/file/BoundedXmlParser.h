#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace file
{
/** Parses XML that comes from outside (files, archives) without letting the
    input choose how much stack, memory or time the parser uses: documents
    nested deeper than any document of this system, documents with a DTD
    (whose entities the parser would expand), oversized texts and documents
    with more elements, attributes or distinct names than any document of
    this system are refused. JUCE keeps every element and attribute name in
    one process-wide sorted pool, where each new name costs time in
    proportion to the names already there: the bound on distinct names, and
    clearing the pool of names no document uses any more before each parse,
    keep reading in proportion to the size of the input. */
class BoundedXmlParser
{
public:
    static constexpr int maxDepth = 32;
    static constexpr int maxTextLength = 4 * 1024 * 1024;
    static constexpr int maxElements = 65536;
    static constexpr int maxAttributes = 65536;
    static constexpr int maxDistinctNames = 256;

    /** The root element, or null when the text does not parse or is refused. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

    /** Parses the bytes as UTF-8 text. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::MemoryBlock& utf8);

private:
    static bool isWithinBounds (const juce::String& text);
};
} // namespace file
