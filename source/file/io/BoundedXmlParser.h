#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <string>
#include <unordered_set>

namespace file
{
/** Parses XML that comes from outside (files, archives) without letting the
    input choose how much stack, memory or time the parser uses: documents
    nested deeper than any document of this system, documents with a DTD
    (whose entities the parser would expand), oversized texts and documents
    with more elements, attributes or distinct names than any document of
    this system are refused, also when the documents of one file together
    hold more distinct names than any file of this system. JUCE keeps every
    element and attribute name in one process-wide sorted pool, where each
    new name costs time in proportion to the names already there: bounding
    the distinct names of a file, and clearing the pool of names no document
    uses any more before a file is read, keep reading in proportion to the
    size of the input. */
class BoundedXmlParser
{
public:
    static constexpr int maxDepth = 32;
    static constexpr int maxTextLength = 4 * 1024 * 1024;
    static constexpr int maxElements = 65536;
    static constexpr int maxAttributes = 65536;
    static constexpr int maxDistinctNames = 256;
    /** The documents of a real file share a few dozen names. */
    static constexpr int maxDistinctNamesPerFile = 1024;

    /** The distinct names of the documents of one file read so far. Made
        when the file's reading starts; clears the pool of names no live
        document uses. */
    class FileNames
    {
    public:
        FileNames();

    private:
        friend class BoundedXmlParser;
        std::unordered_set<std::string> names;
    };

    /** The root element, or null when the text does not parse or is refused;
        a document that is a file of its own. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);
    /** One of the documents of a file. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text, FileNames& fileNames);

    /** Parses the bytes as UTF-8 text. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::MemoryBlock& utf8);
    static std::unique_ptr<juce::XmlElement> parse (const juce::MemoryBlock& utf8, FileNames& fileNames);

private:
    static bool isWithinBounds (const juce::String& text, FileNames& fileNames);
};
} // namespace file
