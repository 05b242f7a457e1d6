/*
 * Scans raw markup before JUCE's XML parser sees it, so that length and nesting are checked
 * without building a single element. The byte overload checks size and encoding, converts to a
 * string and goes on to the text overload, which runs the scan and only then parses. The scan does
 * not judge whether the text is well formed: text that breaks off inside a comment passes it, and
 * the parser decides.
 */
#include "file/BoundedXmlParser.h"

namespace file
{
namespace
{
using Pointer = juce::String::CharPointerType;

bool startsWith (Pointer p, const char* prefix)
{
    // At the end of the text *p is 0 and differs from the next prefix character, so the comparison
    // stops there and does not read on.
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
} // namespace

bool BoundedXmlParser::isWithinBounds (const juce::String& text)
{
    if (text.length() > maxTextLength)
        return false;

    // Follows the markup as the parser sees it: comments, character data and
    // processing instructions hold no elements, and quoted attribute values
    // may hold any character. Only an opening tag that does not close itself
    // goes one level deeper.
    int depth = 0;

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
            // Steps over the '<' only; the outer loop then passes the rest of the closing tag as
            // ordinary text.
            ++p;
        }
        else
        {
            juce::juce_wchar quote = 0;
            juce::juce_wchar previous = 0;

            for (++p; ! p.isEmpty(); ++p)
            {
                const auto c = *p;

                if (quote != 0)
                {
                    // Only the quote character that opened the value closes it, so a '>' or the
                    // other kind of quote inside the value does not end the tag.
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

                previous = c;
            }

            // Here previous is the character just before '>', so "<b/>" leaves the depth alone:
            // "<a><b/></a>" runs through depths 1, 1 and 0. The 32nd open level still passes and
            // the 33rd is refused.
            if (previous != '/' && ++depth > maxDepth)
                return false;
        }
    }

    return true;
}

std::unique_ptr<juce::XmlElement> BoundedXmlParser::parse (const juce::String& text)
{
    if (! isWithinBounds (text))
        return nullptr;

    return juce::XmlDocument::parse (text);
}

std::unique_ptr<juce::XmlElement> BoundedXmlParser::parse (const juce::MemoryBlock& utf8)
{
    // The size test comes first, which also keeps the casts to int in range. The limit counts
    // bytes here but characters in isWithinBounds, so text outside ASCII reaches it sooner on this
    // path.
    if (utf8.getSize() > (size_t) maxTextLength
        || ! juce::CharPointer_UTF8::isValidString (static_cast<const char*> (utf8.getData()), (int) utf8.getSize()))
        return nullptr;

    return parse (juce::String::fromUTF8 (static_cast<const char*> (utf8.getData()), (int) utf8.getSize()));
}
} // namespace file
