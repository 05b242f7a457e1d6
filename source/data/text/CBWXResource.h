#pragma once

#include "data/library/Singleton.h"

#include <juce_core/juce_core.h>

#include <memory>

/** The localised texts of the user interface. Holds the localisation document
    that matches the user's display language (Japanese for a Japanese display,
    English otherwise), read once from the program's embedded resources.
    Lookups only read the document, so any thread may call getText once the
    instance exists. */
class CBWXResource : public Singleton<CBWXResource>
{
public:
    /** The text of a key, found without regard to case; empty when the key or
        its text is missing or the document could not be read. */
    juce::String getText (juce::StringRef key) const;

    /** False when the embedded document could not be parsed. */
    bool isLoaded() const noexcept { return document != nullptr; }

private:
    friend class Singleton<CBWXResource>;
    CBWXResource();

    juce::MemoryBlock documentBytes;
    std::unique_ptr<juce::XmlElement> document;
};
