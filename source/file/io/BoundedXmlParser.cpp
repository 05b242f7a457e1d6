#include "file/io/BoundedXmlParser.h"

namespace file
{
namespace
{
using Pointer = juce::String::CharPointerType;

bool startsWith (Pointer p, const char* prefix)
{
    for (; *prefix != 0; ++prefix, ++p)
        if (*p != (juce::juce_wchar) (unsigned char) *prefix)
            return false;

    return true;
}

/** Moves past the given terminator; false when the text ends first. */
bool skipPast (Pointer& p, const char* terminator)
{
    for (; ! p.isEmpty(); ++p)
    {
        if (startsWith (p, terminator))
        {
            p += (int) strlen (terminator);
            return true;
        }
    }

    return false;
}

/** Every character that can belong to an element or attribute name, and
    more: the names JUCE reads are within these runs. */
bool isNameCharacter (juce::juce_wchar c)
{
    return ! juce::CharacterFunctions::isWhitespace (c) && c != '=' && c != '/' && c != '>' && c != '<'
        && c != '"' && c != '\'';
}

/** Counts the elements, attributes and distinct names of the markup, and
    the distinct names of the whole file. */
class NameCounter
{
public:
    explicit NameCounter (std::unordered_set<std::string>& namesOfFile) : fileNames (namesOfFile) {}

    /** Takes the name that starts at p and moves past it; false when a bound
        is passed. */
    bool addName (Pointer& p, bool isElement)
    {
        const auto start = p;

        while (! p.isEmpty() && isNameCharacter (*p))
            ++p;

        if (p == start)
            return true;

        if (isElement ? ++elements > BoundedXmlParser::maxElements : ++attributes > BoundedXmlParser::maxAttributes)
            return false;

        std::string name (start.getAddress(), (size_t) (p.getAddress() - start.getAddress()));

        if (! names.insert (name).second)
            return true;

        fileNames.insert (std::move (name));
        return (int) names.size() <= BoundedXmlParser::maxDistinctNames
            && (int) fileNames.size() <= BoundedXmlParser::maxDistinctNamesPerFile;
    }

private:
    int elements = 0, attributes = 0;
    std::unordered_set<std::string> names;
    std::unordered_set<std::string>& fileNames;
};
} // namespace

BoundedXmlParser::FileNames::FileNames()
{
    // Names of documents read before and already gone leave the pool, so
    // that it holds about the names of the documents alive.
    juce::StringPool::getGlobalPool().garbageCollect();
}

bool BoundedXmlParser::isWithinBounds (const juce::String& text, FileNames& fileNames)
{
    if (text.length() > maxTextLength)
        return false;

    // Follows the markup as the parser sees it: comments, character data and
    // processing instructions hold no elements, and quoted attribute values
    // may hold any character. Only an opening tag that does not close itself
    // goes one level deeper.
    int depth = 0;
    NameCounter names (fileNames.names);

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        if (*p != '<')
        {
            ++p;
            continue;
        }

        if (startsWith (p, "<!--"))
        {
            if (! skipPast (p, "-->"))
                return true;
        }
        else if (startsWith (p, "<![CDATA["))
        {
            if (! skipPast (p, "]]>"))
                return true;
        }
        else if (startsWith (p, "<?"))
        {
            if (! skipPast (p, "?>"))
                return true;
        }
        else if (startsWith (p, "<!"))
        {
            return false; // a DTD
        }
        else if (startsWith (p, "</"))
        {
            --depth;
            ++p;
        }
        else
        {
            juce::juce_wchar quote = 0;
            juce::juce_wchar previous = 0;

            ++p;
            p.incrementToEndOfWhitespace();

            if (! names.addName (p, true))
                return false;

            while (! p.isEmpty())
            {
                const auto c = *p;

                if (quote != 0)
                {
                    if (c == quote)
                        quote = 0;
                }
                else if (c == '"' || c == '\'')
                {
                    quote = c;
                }
                else if (c == '>')
                {
                    break;
                }
                else if (isNameCharacter (c))
                {
                    if (! names.addName (p, false))
                        return false;

                    previous = c;
                    continue;
                }

                previous = c;
                ++p;
            }

            if (previous != '/' && ++depth > maxDepth)
                return false;
        }
    }

    return true;
}

std::unique_ptr<juce::XmlElement> BoundedXmlParser::parse (const juce::String& text)
{
    FileNames fileNames;
    return parse (text, fileNames);
}

std::unique_ptr<juce::XmlElement> BoundedXmlParser::parse (const juce::String& text, FileNames& fileNames)
{
    if (! isWithinBounds (text, fileNames))
        return nullptr;

    return juce::XmlDocument::parse (text);
}

std::unique_ptr<juce::XmlElement> BoundedXmlParser::parse (const juce::MemoryBlock& utf8)
{
    FileNames fileNames;
    return parse (utf8, fileNames);
}

std::unique_ptr<juce::XmlElement> BoundedXmlParser::parse (const juce::MemoryBlock& utf8, FileNames& fileNames)
{
    if (utf8.getSize() > (size_t) maxTextLength
        || ! juce::CharPointer_UTF8::isValidString (static_cast<const char*> (utf8.getData()), (int) utf8.getSize()))
        return nullptr;

    return parse (juce::String::fromUTF8 (static_cast<const char*> (utf8.getData()), (int) utf8.getSize()), fileNames);
}
} // namespace file
