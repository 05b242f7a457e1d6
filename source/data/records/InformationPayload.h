#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace x48061_data
{
/** An information record inside a serialized container: its XML document as
    UTF-8 text followed by one zero byte. */
class InformationPayload
{
public:
    /** Takes ownership of the document element. */
    static juce::MemoryBlock create (juce::XmlElement* document);

    /** The document of a payload; nullptr when the text is not XML. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::MemoryBlock& payload);
};
} // namespace x48061_data
