#pragma once

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** Text that came from files, made safe to print: for a terminal, control
    characters become visible escapes instead of moving the cursor or
    changing colours; for JSON, the output is strict JSON (RFC 8259), control
    characters escaped and everything else UTF-8. Both use one escaping. */
class PrintableText
{
public:
    /** The text with every control character shown as an escape. */
    static juce::String forTerminal (const juce::String& text);

    /** The value as a JSON document (objects, arrays, strings, numbers,
        booleans), indented two spaces a level. */
    static juce::String toJson (const juce::var& value);

private:
    enum class Target
    {
        terminal,
        json
    };

    static juce::String escape (const juce::String& text, Target target);
    static void writeJson (juce::String& out, const juce::var& value, int indent);
};
} // namespace x48061_application
