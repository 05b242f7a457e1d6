/*
 * Makes text printable by escaping control characters and builds JSON from a juce::var tree. One
 * escape routine serves both outputs and differs only in which characters it replaces. writeJson
 * calls itself for nested arrays and objects, and sends property names and string values through
 * escape so that a quote inside them cannot end the JSON string early.
 */
#include "application/patchbook/PrintableText.h"

namespace x48061_application
{
namespace
{
/** The short escapes JSON defines for control characters, or 0. */
char shortEscape (juce::juce_wchar c)
{
    switch (c)
    {
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        default:   return 0;
    }
}

/** C0 controls always; for a terminal also DEL and the C1 controls, which
    terminals act on as well (0x9B starts a control sequence). */
bool needsEscape (juce::juce_wchar c, bool terminal)
{
    // For a terminal, 0x7F to 0x9F are escaped and 0xA0 passes; for JSON that whole range passes
    // unchanged.
    return c < 0x20 || (terminal && c >= 0x7f && c <= 0x9f);
}
} // namespace

juce::String PrintableText::escape (const juce::String& text, Target target)
{
    const auto terminal = target == Target::terminal;
    juce::String out;
    // This is only a starting size. An escaped control character can take six bytes, and the
    // string grows when the room runs out.
    out.preallocateBytes (text.getNumBytesAsUTF8() + 8);

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        // For a terminal both characters stay as they are, so there a real line feed and a
        // backslash followed by n print alike.
        if (! terminal && (c == '"' || c == '\\'))
        {
            out << '\\' << juce::String::charToString (c);
        }
        else if (needsEscape (c, terminal))
        {
            if (const auto letter = shortEscape (c); letter != 0)
                out << '\\' << letter;
            else
                out << "\\u" << juce::String::toHexString ((int) c).paddedLeft ('0', 4);
        }
        else
        {
            out << juce::String::charToString (c);
        }
    }

    return out;
}

juce::String PrintableText::forTerminal (const juce::String& text)
{
    return escape (text, Target::terminal);
}

juce::String PrintableText::toJson (const juce::var& value)
{
    juce::String out;
    writeJson (out, value, 0);
    return out;
}

void PrintableText::writeJson (juce::String& out, const juce::var& value, int indent)
{
    const auto newLine = [&out] (int level) { out << "\n" << juce::String::repeatedString (" ", level * 2); };

    if (const auto* array = value.getArray())
    {
        // An empty array stays on one line; an empty object has no such case and puts its closing
        // brace on the next line.
        if (array->isEmpty())
        {
            out << "[]";
            return;
        }

        out << "[";

        for (int i = 0; i < array->size(); ++i)
        {
            newLine (indent + 1);
            writeJson (out, array->getReference (i), indent + 1);
            // The comma goes after each element but the last, as JSON allows no trailing comma: of
            // three elements, those at 0 and 1 get one.
            out << (i + 1 < array->size() ? "," : "");
        }

        newLine (indent);
        out << "]";
    }
    else if (auto* object = value.getDynamicObject())
    {
        const auto& properties = object->getProperties();
        out << "{";

        for (int i = 0; i < properties.size(); ++i)
        {
            newLine (indent + 1);
            out << "\"" << escape (properties.getName (i).toString(), Target::json) << "\": ";
            writeJson (out, properties.getValueAt (i), indent + 1);
            out << (i + 1 < properties.size() ? "," : "");
        }

        newLine (indent);
        out << "}";
    }
    else if (value.isBool())
    {
        out << ((bool) value ? "true" : "false");
    }
    else if (value.isInt() || value.isInt64())
    {
        out << juce::String ((juce::int64) value);
    }
    else if (value.isDouble())
    {
        out << juce::String ((double) value);
    }
    else if (value.isVoid() || value.isUndefined())
    {
        out << "null";
    }
    else
    {
        // Strings end up here, as does any other kind of value not handled above, written as its
        // quoted text form.
        out << "\"" << escape (value.toString(), Target::json) << "\"";
    }
}
} // namespace x48061_application
