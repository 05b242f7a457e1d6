/*
 * Converts between an XML document and its zero-terminated payload. create() consumes a document,
 * which must not be null, and parse() accepts payloads with or without the terminator.
 */
#include "data/records/InformationPayload.h"

#include "data/text/XmlDocumentText.h"

#include <cstring>

namespace x48061_data
{
juce::MemoryBlock InformationPayload::create (juce::XmlElement* document)
{
    const std::unique_ptr<juce::XmlElement> owned (document);
    auto payload = data::XmlDocumentText::createUtf8 (*owned);
    // Adds the one zero byte at which parse() stops reading.
    payload.append ("", 1);
    return payload;
}

std::unique_ptr<juce::XmlElement> InformationPayload::parse (const juce::MemoryBlock& payload)
{
    const auto* text = static_cast<const char*> (payload.getData());
    const auto* terminator = payload.isEmpty() ? nullptr : static_cast<const char*> (std::memchr (text, 0, payload.getSize()));
    // Bytes after the first zero are ignored; without a zero the whole payload counts as text.
    const auto length = terminator != nullptr ? (size_t) (terminator - text) : payload.getSize();

    return juce::parseXML (juce::String::fromUTF8 (text, (int) length));
}
} // namespace x48061_data
