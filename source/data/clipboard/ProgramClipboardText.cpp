#include "data/clipboard/ProgramClipboardText.h"

namespace x48061_data
{
juce::String ProgramClipboardText::encode (const juce::MemoryBlock& containerBytes)
{
    return juce::String (formatName) + juce::Base64::toBase64 (containerBytes.getData(), containerBytes.getSize());
}

std::optional<juce::MemoryBlock> ProgramClipboardText::decode (const juce::String& text)
{
    const auto trimmed = text.trim();

    if (! trimmed.startsWith (formatName))
        return std::nullopt;

    const auto base64 = trimmed.substring ((int) std::strlen (formatName));

    if (base64.isEmpty() || base64.length() % 4 != 0)
        return std::nullopt;

    juce::MemoryOutputStream bytes;

    if (! juce::Base64::convertFromBase64 (bytes, base64))
        return std::nullopt;

    // Only the one canonical spelling of the bytes is accepted: this refuses
    // stray characters, misplaced padding and non-zero padding bits.
    auto block = bytes.getMemoryBlock();

    if (juce::Base64::toBase64 (block.getData(), block.getSize()) != base64)
        return std::nullopt;

    return block;
}
} // namespace x48061_data
