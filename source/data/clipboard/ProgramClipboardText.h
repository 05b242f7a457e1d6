#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace x48061_data
{
/** The text form in which a program container travels through the system
    clipboard: "x48061_ProgramData" followed at once by the standard base64
    (RFC 4648 alphabet, "=" padding, no line breaks) of the container bytes.
    Any instance of the application, or another tool, can write and read it. */
class ProgramClipboardText
{
public:
    static constexpr const char* formatName = "x48061_ProgramData";

    static juce::String encode (const juce::MemoryBlock& containerBytes);

    /** The bytes of a text of this form, surrounding white space ignored;
        empty for any other text (no prefix, characters outside the alphabet,
        wrong padding, line breaks inside, no bytes). */
    static std::optional<juce::MemoryBlock> decode (const juce::String& text);
};
} // namespace x48061_data
